// The generator's random numbers: a small integer generator (SplitMix64) whose numbers
// depend on the seed alone, so every clip comes out the same on every machine. Each clip
// seeds its own from its id; instruments and textures draw from it.
#pragma once

#include <cstdint>
#include <string_view>

namespace sounds {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    // Seeded from a name (FNV-1a of its bytes).
    explicit Rng(std::string_view name);

    std::uint64_t Next();
    // In [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // In [-1, 1).
    double Signed() { return 2.0 * Uniform() - 1.0; }
    double Range(double low, double high) { return low + (high - low) * Uniform(); }
    // In [0, count).
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }
    bool Chance(double probability) { return Uniform() < probability; }

private:
    std::uint64_t m_state;
};

} // namespace sounds
