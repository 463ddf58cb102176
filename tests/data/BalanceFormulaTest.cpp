// The balance formulas: their worked examples and edge cases, their arithmetic at the
// edges of the number ranges, the random rolls and the loading of the balance asset.
#include "data/DataBalance.h"
#include "data/RecordFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/time/Random.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

namespace {

struct FormulaCase {
    const char* Case;
    std::function<std::int64_t(DataBalance&)> Value;
    std::int64_t Expected;
};

void ExpectCases(DataBalance& balance, const std::vector<FormulaCase>& cases) {
    for (const FormulaCase& row : cases) {
        EXPECT_EQ(row.Value(balance), row.Expected) << row.Case;
    }
}

// Points per level 100 under the first rule, the list 0, 100, 200 under the second; an
// island base value of 10.9 coins per minute at rank 0, level 1; a UFO forced after 1000.
BalanceConfig ExampleConfig() {
    BalanceConfig config;
    config.PopularityLevelPara1 = 100;
    config.PopularityLevelParaValueList = {0, 100, 200};
    config.ThemePara1 = 0.0f;
    config.ThemePara2 = 1.0f;
    config.ThemePara4 = 10.9f;
    config.UfoSpaceMaxDistance = 1000;
    return config;
}

// No engine runs here: a row that drew a random number would throw.
TEST(BalanceFormula, WorkedExamplesAndEdgeCases) {
    DataBalance balance(ExampleConfig());
    constexpr int listRule = 1;
    ExpectCases(
        balance,
        {
            {"party guess price, no party yet", [](DataBalance& b) { return b.PartyGuessPrice(0); }, 100},
            {"party guess price, 1 party", [](DataBalance& b) { return b.PartyGuessPrice(1); }, 100},
            {"party guess price, 2 parties", [](DataBalance& b) { return b.PartyGuessPrice(2); }, 150},
            {"party guess price, 3 parties", [](DataBalance& b) { return b.PartyGuessPrice(3); }, 166},
            {"party win, 1 party", [](DataBalance& b) { return b.PartyWinAchieve(1); }, 600},
            {"party win, 2 parties", [](DataBalance& b) { return b.PartyWinAchieve(2); }, 900},
            {"unlock popularity of a rank-0 island, 133.33 truncated",
             [](DataBalance& b) { return b.ThemeUnlockAddPopularity(0); }, 133},
            {"first rule, pop 0 is level 1", [](DataBalance& b) { return b.PupularityLevelByVersion(0, 0); },
             1},
            {"first rule, pop 250 is level 3",
             [](DataBalance& b) { return b.PupularityLevelByVersion(0, 250); }, 3},
            {"list rule, pop 99 is level 0",
             [](DataBalance& b) { return b.PupularityLevelByVersion(listRule, 99); }, 0},
            {"list rule, pop 100 is level 1",
             [](DataBalance& b) { return b.PupularityLevelByVersion(listRule, 100); }, 1},
            {"list rule, pop 300 is level 2",
             [](DataBalance& b) { return b.PupularityLevelByVersion(listRule, 300); }, 2},
            {"list rule, level 2 is the top",
             [](DataBalance& b) { return b.MaxPopularityLevelByVersion(listRule); }, 2},
            {"list rule, the goal at the top level is 1",
             [](DataBalance& b) { return b.NextPopularityLevelGoal(300, listRule, listRule, 0); }, 1},
            {"a run far past the last UFO gets a UFO",
             [](DataBalance& b) { return static_cast<std::int64_t>(b.GetRandomItemType(1'000'000, 0)); },
             static_cast<std::int64_t>(ItemType::Ufo)},
            {"coins per minute truncate before and after the factor: 10.9 gives 12",
             [](DataBalance& b) { return b.ThemeGainSpeed(0, 1); }, 12},
        });
}

TEST(BalanceFormula, ArithmeticIsSinglePrecisionStepByStepAndStopsAtTheLimits) {
    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<std::int64_t>;
    BalanceConfig config;
    // B = (−1 + ⅓ × 3) × 1 rounds ⅓ × 3 to exactly 1 first, so B is 0; a fused
    // multiply-add would keep 3e-8 and make the price 29.
    config.CharacterPara1 = 1.0f / 3.0f;
    config.CharacterPara2 = -1.0f;
    config.CharacterPara3 = 1e9f;
    config.ThemePara1 = 1e20f;
    config.ThemePara2 = 0.0f;
    config.ThemePara3 = 1e20f;
    config.ThemePara4 = -1e20f;
    config.ThemePara5 = std::numeric_limits<float>::quiet_NaN();
    config.GiftTimeSpace = Long::max() / 1000;
    config.PopularityLevelPara1 = 0;
    config.PartyPara3 = Int::max();
    config.PartyParaMaxTime = Int::max();
    config.PartyParaMinTime = Int::max();
    config.PartyParaTimeAdd = Int::max();
    config.HatchEggMaxCost = 300;
    DataBalance balance(config);
    ExpectCases(
        balance,
        {
            {"each product and sum is rounded on its own",
             [](DataBalance& b) { return b.CharacterLevelUpPrice(2, 1); }, 0},
            {"a price beyond the int range stops at its top",
             [](DataBalance& b) { return b.ThemeLevelUpPrice(3, 3); }, Int::max()},
            {"a negative production stops at the bottom, and the factor keeps it there",
             [](DataBalance& b) { return b.ThemeGainSpeed(3, 3); }, Int::min()},
            {"a capacity that is not a number is 0", [](DataBalance& b) { return b.ThemeMaxStore(0, 1); }, 0},
            {"gift ticks beyond 64 bits stop at the top", [](DataBalance& b) { return b.GetGiftTimeSpace(); },
             Long::max()},
            {"a party after the longest wait stops at the top of time",
             [](DataBalance& b) { return b.NextPartyTime(Int::max(), Long::max() - 1); }, Long::max()},
            {"sponsor coins stop at the top", [](DataBalance& b) { return b.AdElementAchieve(Int::max()); },
             Int::max()},
            {"party popularity stops at the top",
             [](DataBalance& b) { return b.StartPartyAddPopularity(Int::max()); }, Int::max()},
            {"party win with no party pays nothing", [](DataBalance& b) { return b.PartyWinAchieve(0); }, 0},
            {"party win with a negative count pays nothing",
             [](DataBalance& b) { return b.PartyWinAchieve(Int::min()); }, 0},
            {"first rule with 0 points per level: pop 0 is level 1",
             [](DataBalance& b) { return b.PupularityLevelByVersion(0, 0); }, 1},
            {"first rule with 0 points per level: any points reach the top",
             [](DataBalance& b) { return b.PupularityLevelByVersion(0, 5); }, Int::max()},
            {"hatch cost with 0.7 left is 80 %", [](DataBalance& b) { return b.GetHatchEggCost(0.7f); }, 240},
            {"hatch cost with 0.1 left is 20 %", [](DataBalance& b) { return b.GetHatchEggCost(0.1f); }, 60},
        });
}

// A player carried over at level 5 from the first rule: the level holds (capped at the new
// top), and progress runs from the old total for that level to the new total for the next.
TEST(BalanceFormula, CarriedOverLevelHoldsUntilTheListRuleOvertakesIt) {
    BalanceConfig config;
    config.PopularityLevelPara1 = 100;
    config.PopularityLevelParaValueList = {0, 100, 200, 300, 400};
    DataBalance balance(config);
    const int first = 0;
    const int list = 1;
    // Level 5 of the first rule is capped at the list's top level 4.
    EXPECT_EQ(balance.PopularityLevel(150, list, 5), 4);
    EXPECT_EQ(balance.PopularityLevel(150, list, 2), 2);
    // From the first rule's 100 points for level 2 to the list's 600 for level 3.
    EXPECT_EQ(balance.NextPopularityLevelGoal(150, first, list, 2), 600 - 100);
    EXPECT_EQ(balance.NextPopularityLevelCur(150, first, list, 2), 150 - 100);
    // With 350 points the list rule reaches level 2 itself and counts from its own total.
    EXPECT_EQ(balance.PopularityLevel(350, list, 1), 2);
    EXPECT_EQ(balance.NextPopularityLevelGoal(350, first, list, 1), 300);
    EXPECT_EQ(balance.NextPopularityLevelCur(350, first, list, 1), 350 - 300);
}

class BalanceDraw : public RecordTest {};

// Whatever the draws, every slot comes from a list that has entries, or is the character
// shown in every theme; a slot for which every list is empty is left out.
TEST_F(BalanceDraw, CharacterShowFallsBackToTheNextListAndSkipsSlotsWithNoCandidates) {
    Boot();
    DataBalance balance;
    const std::vector<int> none;
    const std::vector<int> lock = {1, 2};
    const std::vector<int> elsewhere = {7};
    const auto only = [](const std::vector<int>& shown, std::vector<int> allowed) {
        allowed.push_back(DataBalance::EveryThemeCharacterId);
        return std::all_of(shown.begin(), shown.end(), [&](int id) {
            return std::find(allowed.begin(), allowed.end(), id) != allowed.end();
        });
    };
    EXPECT_TRUE(only(balance.GetRandomCharacterShow(lock, none, none, 200), lock));
    EXPECT_EQ(balance.GetRandomCharacterShow(lock, none, none, 200).size(), 200u);
    EXPECT_TRUE(only(balance.GetRandomCharacterShow(none, none, elsewhere, 200), elsewhere));
    EXPECT_EQ(balance.GetRandomCharacterShow(none, none, elsewhere, 200).size(), 200u);
    const std::vector<int>& empty = balance.GetRandomCharacterShow(none, none, none, 200);
    EXPECT_TRUE(only(empty, {}));
    EXPECT_LT(empty.size(), 60u);
}

// Each slot draws 0 to 99, and the draw decides the list. The theme's found characters
// take the draws 10 to 63 while it has not-found ones, 10 to 64 when it has none.
TEST_F(BalanceDraw, CharacterShowSplitsItsDrawBetweenTheLists) {
    Boot();
    DataBalance balance;
    const std::vector<int> none;
    const std::vector<int> lock = {1};
    const std::vector<int> found = {2};
    const std::vector<int> elsewhere = {3};
    constexpr int every = DataBalance::EveryThemeCharacterId;
    struct Case {
        const char* Name;
        const std::vector<int>& Lock;
        // The character shown for a draw: ranges of draws, from `From` up to the next row's.
        std::vector<std::pair<int, int>> FromAndShown;
    };
    const std::vector<Case> cases = {
        {"with not-found characters", lock, {{0, every}, {10, 2}, {64, 3}, {80, 1}}},
        {"without not-found characters", none, {{0, every}, {10, 2}, {65, 3}}},
    };
    // The draws next to a change of list, each of which must come up.
    const std::vector<int> edges = {9, 10, 63, 64, 65, 79, 80, 99};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<int> seen;
        for (int slot = 0; slot < 20000 && seen.size() < edges.size(); ++slot) {
            engine::Random replay = engine::Random::Get();
            const int a = replay.Range(0, 100);
            const std::vector<int>& shown = balance.GetRandomCharacterShow(c.Lock, found, elsewhere, 1);
            ASSERT_EQ(shown.size(), 1u);
            int expected = 0;
            for (const auto& [from, id] : c.FromAndShown) {
                if (a >= from) {
                    expected = id;
                }
            }
            EXPECT_EQ(shown[0], expected) << "draw " << a;
            if (std::find(edges.begin(), edges.end(), a) != edges.end() &&
                std::find(seen.begin(), seen.end(), a) == seen.end()) {
                seen.push_back(a);
            }
        }
        EXPECT_EQ(seen.size(), edges.size()) << "not every edge was drawn";
    }
}

TEST_F(BalanceDraw, SpecialBoxRollsStayInTheirRangeAndAreRemembered) {
    Boot({{"SpecialBoxItem1Min", 100},
          {"SpecialBoxItem1Max", 103},
          {"SpecialBoxItem2Min", 5},
          {"SpecialBoxItem2Max", 6}});
    DataBalance* balance = DataBalance::Instance();
    for (int i = 0; i < 50; ++i) {
        const int coins = balance->GetSpecialBoxItem(1);
        EXPECT_GE(coins, 100);
        EXPECT_LT(coins, 103);
        EXPECT_EQ(balance->GetLastSpecialBoxItem(1), coins);
    }
    EXPECT_EQ(balance->GetSpecialBoxItem(2), 5);
    EXPECT_EQ(balance->GetLastSpecialBoxItem(7), 5);
}

// With limits 0, 50, 100 every roll is a gold box or a big box; the big box needs distance.
TEST_F(BalanceDraw, ItemRollFollowsItsBuckets) {
    Boot({{"ItemRateArray", {0, 50, 100}}, {"BigBoxMinDistance", 500}, {"UfoSpaceMaxDistance", 100000}});
    DataBalance* balance = DataBalance::Instance();
    int bigBoxes = 0;
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(balance->GetRandomItemType(100, 0), ItemType::GoldBox);
        const ItemType far = balance->GetRandomItemType(600, 0);
        EXPECT_TRUE(far == ItemType::GoldBox || far == ItemType::BigBox);
        bigBoxes += far == ItemType::BigBox ? 1 : 0;
    }
    EXPECT_GT(bigBoxes, 150);
    EXPECT_LT(bigBoxes, 250);
    Boot({{"ItemRateArray", {0}}});
    EXPECT_EQ(DataBalance::Instance()->GetRandomItemType(0, 0), ItemType::NoItem);
}

TEST_F(BalanceDraw, InstanceIsLoadedForEachEngineWithTheItemDefaultAndNamesAMissingField) {
    Boot({{"RelivePrice", 7}});
    EXPECT_EQ(DataBalance::Instance()->RelivePrice(), 7);
    EXPECT_EQ(DataBalance::Instance(), DataBalance::Instance());
    Boot({{"RelivePrice", 9}, {"ItemRateArray", {0, 1}}});
    EXPECT_EQ(DataBalance::Instance()->RelivePrice(), 9);
    EXPECT_EQ(DataBalance::Instance()->Config.ItemRateArray, (std::vector<int>{0, 1}));
    Boot({{"ItemRateArray", nullptr}});
    EXPECT_EQ(DataBalance::Instance()->Config.ItemRateArray, (std::vector<int>{0, 20, 26, 30, 100}));

    Boot({{"HatchEggMaxCost", nullptr}});
    try {
        DataBalance::Instance();
        ADD_FAILURE() << "a balance without HatchEggMaxCost loaded";
    } catch (const engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("HatchEggMaxCost"), std::string::npos) << error.what();
    }
}

} // namespace
