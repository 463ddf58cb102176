/*
 * Turns raw 64-bit draws into bounded integers and floats. An empty range returns its minimum
 * without drawing, so it leaves the sequence where it was.
 */
#include "engine/time/Random.h"

#include "engine/Engine.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened to 64 bits before subtracting, since a span such as -2000000000 to 2000000000
    // overflows int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(m_engine() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    // The top 53 bits fit a double exactly, and dividing by 2^53 - 1 lets unit reach 1.
    const double unit = static_cast<double>(m_engine() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

Random& Random::Get() {
    return Engine::Current().GetRandom();
}

} // namespace engine
