// The engine's random source: seeded, so a test replays the same draws.
// Range follows the engine's rules: an integer range excludes its maximum, a float
// range includes it, and an empty integer range returns its minimum.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x7a6a1017u) : m_engine(seed) {}

    void Seed(std::uint64_t seed) { m_engine.seed(seed); }
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    // The running engine's source of the game's draws, for game code.
    static Random& Get();

private:
    std::mt19937_64 m_engine;
};

} // namespace engine
