// Ids computed from names: animator parameter hashes and shader property ids.
// Animators, materials and the game's constant tables refer to parameters and
// properties by these ids instead of by their names.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The animator parameter id of a name: a stable 32-bit FNV-1a hash, the same in every run.
constexpr int StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// The shader property id of a name: each distinct name gets its own id, a name asked
// for again gets the same one. Ids hold for the life of the process.
int PropertyToID(std::string_view name);

} // namespace engine
