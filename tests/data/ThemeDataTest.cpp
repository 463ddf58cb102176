// The island record: loading, the vending machine's store over time, unlocking and the
// reveal of the next rank, levelling up.
#include "data/ThemeData.h"

#include "data/RecordFixture.h"
#include "engine/assets/ContentError.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Islands of ranks 0, 0, 1, 1, 2, 2, 3, 3 in theme order; list position = theme.
nlohmann::json Islands() {
    nlohmann::json rows = nlohmann::json::array();
    for (int type = 0; type < 8; ++type) {
        rows.push_back({{"Name", "Island" + std::to_string(type)},
                        {"Type", type},
                        {"Rank", type / 2},
                        {"UIOrder", type}});
    }
    return {{"ConfigElementList", rows}};
}

// The number in the key is the enum value, so the city's level is stored under "Theme0Level" and
// the snow island's under "Theme7Level".
std::string LevelKey(ThemeType type) {
    return "Theme" + std::to_string(static_cast<int>(type)) + "Level";
}

class ThemeDataTest : public RecordTest {
protected:
    // The first island makes 12 coins a minute ((int)(1.2 × 10)) and holds 110 ((int)(1.1 × 100)).
    void SetUp() override {
        RecordTest::SetUp();
        Boot({{"FirstStartThemeType", "ThemeCity"},
              {"ThemePara1", 0.0},
              {"ThemePara2", 10.0},
              {"ThemePara3", 1.0},
              {"ThemePara4", 1.0},
              {"ThemePara5", 10.0}});
    }
};

TEST_F(ThemeDataTest, FreshInstallUnlocksTheFirstIslandAndDamagedValuesReadAsDefaults) {
    // Level 9 is above the top level of 3, so the load drops it and logs the key. The island then
    // reads as locked, level 0, and not as level 3.
    Store().SetInt(LevelKey(ThemeType::ThemeSnow), 9);
    // Text that is no number cannot be a tick count. The canyon, theme 6, falls back to the time
    // of loading, which is StartTicks here.
    Store().SetString("Theme6CollectTime", "yesterday");
    ThemeData themes(Asset(Islands()));
    EXPECT_EQ(themes.GetCurLevel(ThemeType::ThemeCity), 1);
    EXPECT_EQ(themes.GetCurLevel(ThemeType::ThemeRural), 0);
    EXPECT_EQ(themes.GetCurLevel(ThemeType::ThemeSnow), 0);
    EXPECT_EQ(themes.GetThemeElementData(ThemeType::ThemeCanyon).LastCollectCoinTime, StartTicks);
    EXPECT_TRUE(engine::Log::Contains("Theme7Level"));
    EXPECT_TRUE(engine::Log::Contains("Theme6CollectTime"));
    EXPECT_EQ(themes.GetAllUnLockTheme(), std::vector<ThemeType>{ThemeType::ThemeCity});
    // With a single unlocked island the random pick has one possible result, so it can be checked
    // exactly.
    EXPECT_EQ(themes.GetUnLockThemeRandom(), ThemeType::ThemeCity);
    EXPECT_FALSE(themes.IsAllThemeUnlocked());
    // Nothing is written until something changes the record.
    EXPECT_FALSE(Store().HasKey(LevelKey(ThemeType::ThemeCity)));
}

// The store grows by the minute and truncates, stops at the capacity, and never goes below
// 0 when the clock is set back; collecting empties it.
TEST_F(ThemeDataTest, VendingStoreGrowsWithTimeUpToItsCapAndNeverBelowZero) {
    ThemeData themes(Asset(Islands()));
    const ThemeType city = ThemeType::ThemeCity;
    ASSERT_EQ(themes.GetCurGainSpeed(city), 12);
    ASSERT_EQ(themes.GetCurMaxStore(city), 110);
    struct Case {
        const char* When;
        std::int64_t Offset;
        int Store;
    };
    // At 12 coins a minute, 59 seconds make 11.8 coins, read as 11, and 10 minutes make 120, cut
    // to 110. The last row's offset brings the clock to tick 0.
    const Case cases[] = {
        {"at once", 0, 0},
        {"after 30 seconds", Minute / 2, 6},
        {"after 59 seconds", Minute * 59 / 60, 11},
        {"after a minute", Minute, 12},
        {"after 9 minutes", 9 * Minute, 108},
        {"after 10 minutes, at the cap", 10 * Minute, 110},
        {"after a year", 525'600 * Minute, 110},
        {"a minute before the last collection", -Minute, 0},
        {"with the clock at year 1", -StartTicks, 0},
    };
    // Each row sets the clock from StartTicks and not from the row before. Nothing is collected in
    // the loop, so all rows measure from the same last collection.
    for (const Case& row : cases) {
        Clock().Set(StartTicks + row.Offset);
        EXPECT_EQ(themes.GetCurStore(city), row.Store) << row.When;
    }
    // Twenty minutes would make 240 coins, so the store is full before it is collected.
    Clock().Set(StartTicks + 20 * Minute);
    EXPECT_TRUE(themes.MaxStore(city));
    themes.CollectThemeIcon(city);
    EXPECT_EQ(themes.GetCurStore(city), 0);
    // Collecting saves the new time at once, as a decimal string of ticks.
    EXPECT_EQ(Store().GetString("Theme0CollectTime"), std::to_string(StartTicks + 20 * Minute));
}

TEST_F(ThemeDataTest, CollectTimeOfLongAgoFillsTheStoreWithoutOverflow) {
    // "0" is a valid tick count, unlike "yesterday" above, so it is kept and the elapsed time is
    // the whole of StartTicks. The amount has to be held to the cap of 110 without wrapping on the
    // way to an int.
    Store().SetString("Theme0CollectTime", "0");
    ThemeData themes(Asset(Islands()));
    EXPECT_EQ(themes.GetCurStore(ThemeType::ThemeCity), 110);
}

// Rank 0 holds the city (unlocked) and the farm (locked); rank 1 and 2 are hidden.
TEST_F(ThemeDataTest, UnlockingTheLastIslandOfARankRevealsTheNextRank) {
    // Level -1 means hidden, 0 visible but locked, and 1 to 3 unlocked. The levels go into the
    // store before the record is built, because the record reads them on loading. Rank 3 gets no
    // keys and so loads as locked.
    for (const ThemeType hidden :
         {ThemeType::ThemeForest, ThemeType::ThemePunk, ThemeType::ThemeBeach, ThemeType::ThemeDesert}) {
        Store().SetInt(LevelKey(hidden), -1);
    }
    ThemeData themes(Asset(Islands()));
    // The clock moves after loading so that the time stamped by the unlock differs from the
    // StartTicks given at load. Without the new stamp the farm's store would already hold five
    // minutes of coins.
    Clock().Set(StartTicks + 5 * Minute);
    themes.UnlockTheme(ThemeType::ThemeRural);
    EXPECT_EQ(themes.GetCurLevel(ThemeType::ThemeRural), 1);
    EXPECT_EQ(themes.GetThemeElementData(ThemeType::ThemeRural).LastCollectCoinTime, StartTicks + 5 * Minute);
    EXPECT_EQ(themes.GetCurStore(ThemeType::ThemeRural), 0);
    EXPECT_EQ(themes.GetCurLevel(ThemeType::ThemeForest), 0);
    EXPECT_EQ(themes.GetCurLevel(ThemeType::ThemePunk), 0);
    // The default of -9 is no level at all, so reading 0 proves that the key was written and not
    // merely missing.
    EXPECT_EQ(Store().GetInt(LevelKey(ThemeType::ThemeForest), -9), 0);
    EXPECT_EQ(Store().GetInt(LevelKey(ThemeType::ThemePunk), -9), 0);
    // One unlock reveals one rank: the city and the farm complete rank 0, which opens rank 1 and
    // leaves rank 2 hidden.
    EXPECT_EQ(themes.GetCurLevel(ThemeType::ThemeBeach), -1);
    EXPECT_FALSE(Store().HasKey(LevelKey(ThemeType::ThemeCanyon)));

    // Half of rank 1 unlocked reveals nothing; the second half reveals rank 2. The rank
    // check of an island looks at the first island of the rank below.
    EXPECT_FALSE(themes.CheckNextRankUnlock(ThemeType::ThemeBeach));
    themes.UnlockTheme(ThemeType::ThemeForest);
    EXPECT_EQ(themes.GetCurLevel(ThemeType::ThemeBeach), -1);
    // The check already passes with the forest alone, the first island of rank 1, although the
    // beach is still at -1. The reveal itself waits for the punk island too.
    EXPECT_TRUE(themes.CheckNextRankUnlock(ThemeType::ThemeBeach));
    themes.UnlockTheme(ThemeType::ThemePunk);
    EXPECT_EQ(themes.GetCurLevel(ThemeType::ThemeBeach), 0);
    EXPECT_EQ(themes.GetCurLevel(ThemeType::ThemeDesert), 0);
    // The city, the farm, the forest and the punk island count; the beach and the desert are
    // revealed but still at level 0.
    EXPECT_EQ(themes.GetUnlockThemeCount(), 4);

    // The reloaded record sees the same levels.
    ThemeData reloaded(Asset(Islands()));
    EXPECT_EQ(reloaded.GetCurLevel(ThemeType::ThemeDesert), 0);
    EXPECT_EQ(reloaded.GetCurLevel(ThemeType::ThemePunk), 1);
}

TEST_F(ThemeDataTest, UnlockingAnUnlockedOrHiddenIslandOnlySavesIt) {
    Store().SetInt(LevelKey(ThemeType::ThemeSnow), -1);
    ThemeData themes(Asset(Islands()));
    // Unlocking raises an island from level 0 only. A hidden one stays at -1, so a rank cannot be
    // skipped by unlocking one of its islands early.
    themes.UnlockTheme(ThemeType::ThemeSnow);
    EXPECT_EQ(themes.GetCurLevel(ThemeType::ThemeSnow), -1);
    themes.UnlockTheme(ThemeType::ThemeCity);
    EXPECT_EQ(themes.GetCurLevel(ThemeType::ThemeCity), 1);
    // A fresh load writes no keys, so this value comes from the unlock call, which saves even when
    // the level stays the same.
    EXPECT_EQ(Store().GetInt(LevelKey(ThemeType::ThemeCity), -9), 1);
    EXPECT_EQ(themes.GetThemeElementData(ThemeType::ThemeCity).LastCollectCoinTime, StartTicks);
}

TEST_F(ThemeDataTest, LevelUpStopsAtThreeAndPricesFollowTheLevel) {
    ThemeData themes(Asset(Islands()));
    const ThemeType city = ThemeType::ThemeCity;
    // (10 + 0 × 1) × level × 1.
    EXPECT_EQ(themes.GetUnlockPrice(city), 10);
    // The level-up price uses the level to be reached: 10 × 2 × 1 at level 1.
    EXPECT_EQ(themes.GetLevelUpPrice(city), 20);
    // Two calls take the city from 1 to 3; the other two must change nothing.
    for (int i = 0; i < 4; ++i) {
        themes.LevelUpTheme(city);
    }
    EXPECT_EQ(themes.GetCurLevel(city), 3);
    EXPECT_TRUE(themes.MaxLevel(city));
    EXPECT_EQ(Store().GetInt(LevelKey(city), -9), 3);
    EXPECT_EQ(themes.GetThemeElementData(city).GetVendingMachineLevel(), 3);
    // Speed grows in step with the level: 12 × 3.
    EXPECT_EQ(themes.GetCurGainSpeed(city), 36);
}

TEST_F(ThemeDataTest, RankAndOrderLookupsFallBackToTheBeach) {
    ThemeData themes(Asset(Islands()));
    // Ranks 2 and 3 of the list are both rank 1, and the first in the list is returned. Rank 9 and
    // order -1 match no island, which gives the beach.
    EXPECT_EQ(themes.GetRankTheme(1), ThemeType::ThemeForest);
    EXPECT_EQ(themes.GetRankTheme(9), ThemeType::ThemeBeach);
    EXPECT_EQ(themes.GetOrderTheme(6), ThemeType::ThemeCanyon);
    EXPECT_EQ(themes.GetOrderTheme(-1), ThemeType::ThemeBeach);
    EXPECT_TRUE(themes.CheckUnlockCondition(ThemeType::ThemeCity, true));
    EXPECT_TRUE(themes.CheckUnlockCondition(ThemeType::ThemeRural, false));
    // List positions run from 0 to 7, so 8 is the first one out of range. This lookup throws where
    // the ones above fall back.
    EXPECT_THROW(themes.GetThemeElementData(8), std::out_of_range);
}

TEST_F(ThemeDataTest, ConfigurationMustListEveryIslandOnce) {
    nlohmann::json twice = Islands();
    // One edit lists the canyon twice and leaves the snow island out. The list still has eight
    // rows, so counting them would not be enough to notice.
    twice["ConfigElementList"][7]["Type"] = 6;
    EXPECT_THROW(ThemeData{Asset(twice)}, engine::ContentError);
}

} // namespace
