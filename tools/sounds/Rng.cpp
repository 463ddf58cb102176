/*
 * Hashes a name into a 64-bit state and steps that state to make numbers.
 */
#include "Rng.h"

namespace sounds {

Rng::Rng(std::string_view name) : m_state(14695981039346656037ull) {
    for (const char c : name) {
        // The cast stops bytes above 127 from sign-extending where char is signed.
        m_state = (m_state ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
}

std::uint64_t Rng::Next() {
    m_state += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

} // namespace sounds
