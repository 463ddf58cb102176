// The numeric constant tables: engine ids from names, the tick units, and the per-theme
// light, rim colour and rock tables that index by the same theme values.
#include "engine/core/NameHash.h"
#include "frame/GlobalColorConst.h"
#include "frame/GlobalFloatConst.h"
#include "frame/GlobalIntConst.h"
#include "frame/GlobalLongConst.h"
#include "frame/GlobalStringConst.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <type_traits>

namespace {

static_assert(std::is_same_v<decltype(GlobalLongConst::TimeTransParaHour), const std::int64_t>);
// An hour is 3,600 times 10,000,000 ticks, or 36,000,000,000, against a 32-bit maximum of
// 2,147,483,647. Narrowing the type would overflow, so type and range are both checked at compile
// time.
static_assert(GlobalLongConst::TimeTransParaHour > std::numeric_limits<std::int32_t>::max(),
              "an hour of ticks needs 64 bits");

TEST(NameHash, StringToHashIsThe32BitFnv1aOfTheName) {
    // The empty name gives the FNV-1a starting value, as no byte is mixed in. The casts compare
    // bit patterns: all three results have the top bit set and would be negative in a signed
    // 32-bit int.
    EXPECT_EQ(static_cast<std::uint32_t>(engine::StringToHash("")), 2166136261u);
    EXPECT_EQ(static_cast<std::uint32_t>(engine::StringToHash("a")), 0xe40c292cu);
    EXPECT_EQ(static_cast<std::uint32_t>(engine::StringToHash("foobar")), 0xbf9cf968u);
}

TEST(NameHash, PropertyToIdGivesOneIdPerDistinctName) {
    const int first = engine::PropertyToID("_NameHashTestA");
    const int second = engine::PropertyToID("_NameHashTestB");
    EXPECT_NE(first, second);
    EXPECT_EQ(engine::PropertyToID("_NameHashTestA"), first);
    // The name is put together at run time, so a match shows that ids go by the characters and not
    // by the address of a literal.
    EXPECT_EQ(engine::PropertyToID(std::string("_NameHashTest") + "B"), second);
}

TEST(GlobalIntConst, IdsComeFromTheirNames) {
    EXPECT_EQ(GlobalIntConst::RimColor, engine::PropertyToID("_RimColor"));
    EXPECT_EQ(GlobalIntConst::TintColor, engine::PropertyToID("_TintColor"));
    EXPECT_EQ(GlobalIntConst::State, engine::StringToHash("state"));
    EXPECT_EQ(GlobalIntConst::Type, engine::StringToHash("type"));
    EXPECT_EQ(GlobalIntConst::SpeedScale, engine::StringToHash("speedScale"));
    EXPECT_EQ(GlobalIntConst::Trigger, engine::StringToHash("trigger"));
    EXPECT_EQ(GlobalIntConst::Dead, engine::StringToHash("dead"));
    // A set drops duplicates, so a size of 5 proves that no two of these hashes collide. The two
    // colour ids come from PropertyToID and are compared with each other separately.
    const std::set<int> animatorIds = {GlobalIntConst::State, GlobalIntConst::Type,
                                       GlobalIntConst::SpeedScale, GlobalIntConst::Trigger,
                                       GlobalIntConst::Dead};
    EXPECT_EQ(animatorIds.size(), 5u);
    EXPECT_NE(GlobalIntConst::RimColor, GlobalIntConst::TintColor);
}

TEST(GlobalLongConst, TickUnitsAreMultiplesOfOneSecond) {
    EXPECT_EQ(GlobalLongConst::TimeTransParaSec, 10'000'000);
    // Makes this unit a tenth of TimeTransParaSec, which is 1,000,000 ticks.
    EXPECT_EQ(GlobalLongConst::TimeTransParaUSec * 10, GlobalLongConst::TimeTransParaSec);
    EXPECT_EQ(GlobalLongConst::TimeTransParaTwiceSec, 2 * GlobalLongConst::TimeTransParaSec);
    EXPECT_EQ(GlobalLongConst::TimeTransParaMin, 60 * GlobalLongConst::TimeTransParaSec);
    EXPECT_EQ(GlobalLongConst::TimeTransParaHour, 60 * GlobalLongConst::TimeTransParaMin);
}

TEST(ThemeTables, EveryPerThemeTableCoversTheSameThemeValues) {
    // One theme value indexes all three tables, so equal sizes mean an index that fits one fits
    // the others. A new theme needs an entry in each.
    EXPECT_EQ(GlobalFloatConst::LightIntensity.size(), GlobalStringConst::RockPath.size());
    EXPECT_EQ(GlobalColorConst::ThemeRimColor.size(), GlobalStringConst::RockPath.size());
    for (const float intensity : GlobalFloatConst::LightIntensity) {
        EXPECT_GT(intensity, 0.0f);
        EXPECT_LT(intensity, 1.0f);
    }
    for (const glm::vec4& colour : GlobalColorConst::ThemeRimColor) {
        EXPECT_EQ(colour.w, 1.0f);
        // Stops before the fourth component, because alpha was already required to be exactly 1.
        for (int c = 0; c < 3; ++c) {
            EXPECT_GE(colour[c], 0.0f);
            EXPECT_LE(colour[c], 1.0f);
        }
    }
    for (const std::string_view path : GlobalStringConst::RockPath) {
        // The closing slash is part of the entry, so an asset name can be appended directly.
        EXPECT_TRUE(path.starts_with("Prefab/Obstacle/rock/") && path.ends_with("_rock/")) << path;
    }
}

TEST(GlobalColorConst, HeadIconTintsAreOpaqueWhiteAndNearlyOpaqueBlack) {
    EXPECT_EQ(GlobalColorConst::OriColor, glm::vec4(1.0f));
    // 244 / 255 is about 0.957, so the black tint stays slightly see-through.
    EXPECT_EQ(GlobalColorConst::LockColor, glm::vec4(0.0f, 0.0f, 0.0f, 244.0f / 255.0f));
    EXPECT_EQ(GlobalColorConst::ThemeRimColor[8], glm::vec4(1.0f, 174.0f / 255.0f, 0.0f, 1.0f));
}

} // namespace
