// The popularity record: its starting value, the gains and their saving, and the level,
// goal and progress under both level rules with the level carried over from the last
// data version.
#include "data/PopularityData.h"

#include "data/DataBalance.h"
#include "data/RecordFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

// Checks the popularity record against a real store and the shipped balance, replacing balance
// fields where a case needs known numbers. SetUp boots an engine before each test, because a
// record takes its starting value from that engine's store and its gain and level rules from the
// balance. A later Boot keeps the store, so a saved value outlives the record that wrote it, while
// an unsaved one is lost with it.
class PopularityDataTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        Boot();
    }
};

// A stored value wins over the configured one, and a configuration without the field starts at
// 200.
TEST_F(PopularityDataTest, StartsFromTheConfiguredValue) {
    EXPECT_EQ(PopularityData(Asset({{"PopularityValue", 250}})).PopularityValue(), 250);
    EXPECT_EQ(PopularityData(Asset(nlohmann::json::object())).PopularityValue(), 200);
    Store().SetInt("PopularityValue", 1234);
    EXPECT_EQ(PopularityData(Asset({{"PopularityValue", 250}})).PopularityValue(), 1234);

    std::ifstream file(std::string(TAGALONG_CONTENT_DIR) + "/DataConfig/Popularity Data Config.json");
    const nlohmann::json shipped = nlohmann::json::parse(file);
    EXPECT_GE(shipped.at("PopularityValue").get<int>(), 0);
}

// The inner block ends the first record before Boot closes its engine, so the second record can
// learn the total only from the store.
TEST_F(PopularityDataTest, GainsAddUpInMemoryUntilSaved) {
    {
        PopularityData popularity(Asset({{"PopularityValue", 0}}));
        popularity.ThemeUnlockAddPopularity(0);
        EXPECT_EQ(popularity.PopularityValue(), 133) << "1.5^-1 × 200, truncated";
        popularity.ThemeLevelUpAddPopularity(1, 2);
        EXPECT_EQ(popularity.PopularityValue(), 133 + 75);
        popularity.CharacterFindedAddPopularity(2, 4);
        EXPECT_EQ(popularity.PopularityValue(), 208 + 67);
        popularity.CharacterLevelUpAddPopularity(0, 3, 1);
        EXPECT_EQ(popularity.PopularityValue(), 275 + 30);
        popularity.StartPartyAddPopularity(4);
        EXPECT_EQ(popularity.PopularityValue(), 305 + 54);
        // The amount is read before the box is opened, so the next check holds only while
        // OpenSpecialBox adds that same amount.
        const int roll = DataBalance::Instance()->GetSpecialBoxItem(2);
        popularity.OpenSpecialBox();
        EXPECT_EQ(popularity.PopularityValue(), 359 + roll);
        EXPECT_FALSE(Store().HasKey("PopularityValue"));
        popularity.Save();
        EXPECT_EQ(Store().GetInt("PopularityValue"), 359 + roll);
    }
    Boot();
    PopularityData popularity(Asset({{"PopularityValue", 0}}));
    EXPECT_GT(popularity.PopularityValue(), 359);
    popularity.AddPopularity(std::numeric_limits<int>::max());
    EXPECT_EQ(popularity.PopularityValue(), std::numeric_limits<int>::max()) << "stops at the limit";
    popularity.Reset();
    EXPECT_EQ(popularity.PopularityValue(), 0);
    // The default of -1 tells a stored 0 from an absent key, which shows that Reset saves at once,
    // unlike the gains.
    EXPECT_EQ(Store().GetInt("PopularityValue", -1), 0);
}

TEST_F(PopularityDataTest, LevelGoalAndProgressFollowTheVersionRules) {
    struct Case {
        const char* Name;
        int PointsPerLevel;
        std::vector<int> List;
        int Points;
        int CurVersion;
        int LastVersion;
        int TransLevel;
        int Level;
        int Goal;
        int Cur;
    };
    // Version 0 divides by a fixed step: 250 points at 100 per level give level 250 / 100 + 1 = 3
    // with 50 left over. The list rule adds up its steps instead, so 100 + 200 = 300 points reach
    // level 2 exactly. A carried level counts only when the last version is 0; it is capped at the
    // last list index and gives way to a higher earned level.
    const std::vector<Case> cases = {
        {"version 0, no points", 100, {0, 100, 200}, 0, 0, 0, 0, 1, 100, 0},
        {"version 0, 250 points", 100, {0, 100, 200}, 250, 0, 0, 0, 3, 100, 50},
        {"list, 99 points", 100, {0, 100, 200}, 99, 1, 1, 0, 0, 100, 99},
        {"list, 100 points", 100, {0, 100, 200}, 100, 1, 1, 0, 1, 200, 0},
        {"list, top level", 100, {0, 100, 200}, 300, 1, 1, 0, 2, 1, 200},
        {"carried level holds", 100, {0, 100, 200}, 150, 1, 0, 2, 2, 101, 50},
        {"carried level capped", 100, {0, 100, 200}, 120, 1, 0, 5, 2, 101, 20},
        {"carried level overtaken", 100, {0, 100, 200, 300}, 300, 1, 0, 1, 2, 300, 0},
        {"fresh install carries level 1", 300, {0, 300, 400, 500}, 200, 1, 0, 1, 1, 700, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The store survives each Boot, so a case starts from its configured points only because
        // no earlier case saved a popularity value.
        Boot({{"PopularityLevelPara1", c.PointsPerLevel}, {"PopularityLevelParaValueList", c.List}});
        PopularityData popularity(Asset({{"PopularityValue", c.Points}}));
        popularity.InitVersionData(c.CurVersion, c.LastVersion, c.TransLevel);
        EXPECT_EQ(popularity.PopularityLevel(), c.Level);
        EXPECT_EQ(popularity.NextPopularityLevelGoal(), c.Goal);
        EXPECT_EQ(popularity.NextPopularityLevelCur(), c.Cur);
    }
}

} // namespace
