// The engine's random ranges: integer ranges exclude their maximum, float ranges include
// it, and an empty range gives its minimum.
#include "engine/time/Random.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>

namespace engine {
namespace {

// Draws repeatedly from generators with fixed seeds and holds each value against the ends of its
// range. Integer ranges, empty or reversed integer ranges and float ranges each have their own
// parameterised suite, because each treats the maximum differently. Two plain tests add the
// reversed float range and the replay of a seed. With fixed seeds a failing draw comes back on the
// next run.
constexpr int Draws = 2000;

struct IntRange {
    int Min;
    int Max;
};

class EngineRandomIntRange : public ::testing::TestWithParam<IntRange> {};

TEST_P(EngineRandomIntRange, StaysWithinMinInclusiveMaxExclusive) {
    const IntRange r = GetParam();
    Random random(1234);
    std::set<int> seen;
    for (int i = 0; i < Draws; ++i) {
        const int value = random.Range(r.Min, r.Max);
        ASSERT_GE(value, r.Min);
        ASSERT_LT(value, r.Max);
        seen.insert(value);
    }
    // Widened before subtracting, because INT_MAX - INT_MIN overflows an int; that range has width
    // 4294967295.
    const long long width = static_cast<long long>(r.Max) - r.Min;
    // Width 8, as in {5, 13}, is the largest range that must come up complete: 2000 draws all but
    // rule out missing a value. Wider ranges only have to show more than 8 different values, so a
    // generator stuck on a few fails.
    if (width <= 8) {
        EXPECT_EQ(static_cast<long long>(seen.size()), width) << "every value of a small range comes up";
    } else {
        EXPECT_GT(seen.size(), 8u);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, EngineRandomIntRange,
                         ::testing::Values(IntRange{0, 1}, IntRange{0, 2}, IntRange{-3, 3}, IntRange{5, 13},
                                           IntRange{-1000, 1000}, IntRange{INT_MIN, INT_MAX},
                                           IntRange{INT_MAX - 2, INT_MAX}, IntRange{INT_MIN, INT_MIN + 3}));

class EngineRandomEmptyIntRange : public ::testing::TestWithParam<IntRange> {};

TEST_P(EngineRandomEmptyIntRange, GivesTheMinimum) {
    Random random(99);
    for (int i = 0; i < 20; ++i) {
        // For a reversed range the minimum is the first argument, not the smaller one: {5, 3}
        // gives 5.
        EXPECT_EQ(random.Range(GetParam().Min, GetParam().Max), GetParam().Min);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, EngineRandomEmptyIntRange,
                         ::testing::Values(IntRange{5, 5}, IntRange{5, 3}, IntRange{0, 0},
                                           IntRange{INT_MAX, INT_MIN}, IntRange{-7, -8}));

struct FloatRange {
    float Min;
    float Max;
};

class EngineRandomFloatRange : public ::testing::TestWithParam<FloatRange> {};

TEST_P(EngineRandomFloatRange, StaysWithinBothEnds) {
    const FloatRange r = GetParam();
    Random random(4321);
    for (int i = 0; i < Draws; ++i) {
        const float value = random.Range(r.Min, r.Max);
        ASSERT_GE(value, r.Min);
        // With {3.0f, 3.0f} the two bounds together force exactly 3.
        ASSERT_LE(value, r.Max);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, EngineRandomFloatRange,
                         ::testing::Values(FloatRange{0.0f, 1.0f}, FloatRange{-2.5f, 2.5f},
                                           FloatRange{3.0f, 3.0f}, FloatRange{100.0f, 100.001f},
                                           FloatRange{-1e6f, 1e6f}));

TEST(EngineRandom, AReversedFloatRangeGivesTheMinimum) {
    Random random(7);
    EXPECT_EQ(random.Range(2.0f, -2.0f), 2.0f);
}

TEST(EngineRandom, TheSameSeedReplaysTheSameDraws) {
    Random a(42);
    Random b(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    }
}

} // namespace
} // namespace engine
