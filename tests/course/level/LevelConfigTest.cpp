// The level records: reading them, the decoration names drawn once per scene load, and
// the arrangement a list places.
#include "course/level/LevelConfig.h"

#include "course/level/LevelConfigFixture.h"
#include "engine/Engine.h"
#include "engine/assets/ContentError.h"
#include "engine/time/Random.h"
#include "support/BareGame.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using levelconfigtest::json;

// Exercises the level records without a scene: how they are read from JSON, how decoration names
// are drawn, and how a list yields the arrangement to place. The game member provides the engine
// whose random generator the draws use. Some tests build small records by hand, others load the
// fixture's valid configuration and alter one part of it. Draws rewrite names in place, so tests
// that compare before and after keep a copy, and tests of chance repeat the draw until each
// outcome can be expected to appear.
class LevelConfigRecords : public ::testing::Test {
protected:
    BareGame m_game;
};

// Builds an arrangement with one zero offset per name, so names and positions have equal length.
GroupParameters Arrangement(ObjectType type, std::vector<std::string> names) {
    GroupParameters p;
    p.ObjectsType = type;
    // Has to run before the names are moved out below; afterwards names.size() would no longer
    // give the count.
    p.ContainObjectPositions.assign(names.size(), glm::vec3{0.0f});
    p.ContainObjects = std::move(names);
    return p;
}

TEST_F(LevelConfigRecords, InitRandomObjDrawsDecorationNamesOnlyInDecorate) {
    const std::set<std::string> trees = {"tree_0", "tree_1", "tree_2", "tree_3"};
    const std::set<std::string> grasses = {"grass_1", "grass_2"};
    struct Case {
        ObjectType Type;
        bool Drawn;
    };
    for (const Case& c : {Case{ObjectType::Decorate, true}, Case{ObjectType::Obstacle, false},
                          Case{ObjectType::Item, false}, Case{ObjectType::Landforms, false}}) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        std::set<std::string> seenTrees;
        std::set<std::string> seenGrasses;
        // Fixed seeds make the outcome repeatable. Two hundred of them leave ample room even for
        // the rarer grass name, which comes up about once in six draws.
        for (int seed = 0; seed < 200; ++seed) {
            m_game.Engine().GetRandom().Seed(static_cast<std::uint64_t>(seed));
            // Two names that can be drawn, one that has no variants, and one that already is a
            // variant. Keeping "tree_2" as it is matters because a second pass over drawn names
            // must not change them.
            GroupParameters p = Arrangement(c.Type, {"tree", "grass", "bush", "tree_2"});
            p.InitRandomObj();
            ASSERT_EQ(p.ContainObjects.size(), 4u);
            EXPECT_EQ(p.ContainObjects[2], "bush");
            EXPECT_EQ(p.ContainObjects[3], "tree_2");
            if (!c.Drawn) {
                EXPECT_EQ(p.ContainObjects[0], "tree");
                EXPECT_EQ(p.ContainObjects[1], "grass");
                continue;
            }
            ASSERT_TRUE(trees.contains(p.ContainObjects[0])) << p.ContainObjects[0];
            ASSERT_TRUE(grasses.contains(p.ContainObjects[1])) << p.ContainObjects[1];
            seenTrees.insert(p.ContainObjects[0]);
            seenGrasses.insert(p.ContainObjects[1]);
        }
        if (c.Drawn) {
            // Set equality works both ways: each of the four variants turned up, and nothing else
            // did.
            EXPECT_EQ(seenTrees, trees);
            EXPECT_EQ(seenGrasses, grasses);
        }
    }
}

TEST_F(LevelConfigRecords, GrassTwoComesUpAboutOneTimeInSix) {
    int second = 0;
    constexpr int Draws = 6000;
    for (int i = 0; i < Draws; ++i) {
        GroupParameters p = Arrangement(ObjectType::Decorate, {"grass"});
        p.InitRandomObj();
        second += p.ContainObjects[0] == "grass_2" ? 1 : 0;
    }
    // Of 6000 draws 1000 are expected, and 800 to 1200 are accepted. The standard deviation is
    // about 29, so chance alone will practically not leave that band even though no seed is set.
    EXPECT_NEAR(second, Draws / 6, Draws / 30);
}

TEST_F(LevelConfigRecords, InitTwiceKeepsTheNamesOfTheFirstAndLeavesEmptyParameters) {
    LevelConfig config = levelconfigtest::LoadLevelConfig(levelconfigtest::ValidLevelConfig());
    GroupList& decorate = config.MixGroupsParametesList[0].GroupsList[1];
    // Six drawable names rather than one, so that a redraw in a later Init would be very unlikely
    // to reproduce the whole list by luck.
    decorate.Groups[0].ContainObjects = {"tree", "grass", "tree", "grass", "tree", "grass"};
    // Keeps one position per name after the list has been replaced.
    decorate.Groups[0].ContainObjectPositions.assign(6, glm::vec3{0.0f});
    // The empty parameter gets the Decorate type and a drawable name, so neither of these can be
    // the reason why Init leaves it alone.
    decorate.EmptyParameter.ObjectsType = ObjectType::Decorate;
    decorate.EmptyParameter.ContainObjects = {"tree"};
    config.Init();
    const std::vector<std::string> first = decorate.Groups[0].ContainObjects;
    for (const std::string& name : first) {
        EXPECT_TRUE(name.starts_with("tree_") || name.starts_with("grass_")) << name;
    }
    EXPECT_EQ(decorate.EmptyParameter.ContainObjects, std::vector<std::string>{"tree"});
    for (int replay = 0; replay < 5; ++replay) {
        // The names now read "tree_N" or "grass_N", which a draw passes over, so a replay shows
        // the same decorations as the first run.
        config.Init();
        EXPECT_EQ(decorate.Groups[0].ContainObjects, first);
    }
}

TEST_F(LevelConfigRecords, ShowGroupInOrderFallsBackToTheEmptyParameterOrDrawsAnAlternative) {
    MixGroupsParameters set;
    // The three lists cover the three cases: no alternative, exactly one, and two to choose from.
    set.GroupsList.resize(3);
    set.GroupsList[0].ObjectType = ObjectType::Obstacle;
    set.GroupsList[1].ObjectType = ObjectType::Item;
    set.GroupsList[1].Groups = {Arrangement(ObjectType::Item, {"coin"})};
    set.GroupsList[2].ObjectType = ObjectType::Decorate;
    set.GroupsList[2].Groups = {Arrangement(ObjectType::Decorate, {"bush"}),
                                Arrangement(ObjectType::Decorate, {"flower"})};

    GroupParameters& empty = set.ShowGroupInOrder(0);
    // The result is a reference to the list's own EmptyParameter, not a temporary, so the caller
    // works on the stored record.
    EXPECT_EQ(&empty, &set.GroupsList[0].EmptyParameter);
    // The test set the type on the list alone; the fallback arrangement has to carry it as well.
    EXPECT_EQ(empty.ObjectsType, ObjectType::Obstacle);
    EXPECT_TRUE(empty.ContainObjects.empty());

    // Collecting addresses shows which stored alternative was picked, and repeats collapse in the
    // set.
    std::set<const GroupParameters*> drawn;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(&set.ShowGroupInOrder(1), &set.GroupsList[1].Groups[0]);
        drawn.insert(&set.ShowGroupInOrder(2));
    }
    EXPECT_EQ(drawn,
              (std::set<const GroupParameters*>{&set.GroupsList[2].Groups[0], &set.GroupsList[2].Groups[1]}));
}

TEST_F(LevelConfigRecords, RadomGroupKeyDrawsEveryEntry) {
    LevelLayerElementConfig element;
    element.MixGroupsRadomGroupList = {"a", "b", "c"};
    std::set<std::string> drawn;
    // Both ends of the list must be reachable; a bound that is off by one would leave out "a" or
    // "c". With even odds, missing one of three entries in 100 draws is practically impossible.
    for (int i = 0; i < 100; ++i) {
        drawn.insert(element.RadomGroupKey());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(LevelConfigRecords, LoadReadsEveryRecordWithItsDefaults) {
    json node = levelconfigtest::ValidLevelConfig();
    node["MixGroupsParametesList"][0]["FlipState"] = {0, 0, 1};
    // Removes a field so that its default is read: EndNo then becomes -1, the value with which a
    // stage does not end.
    node["LayerCfgsList"][3]["GlobalCfgElements"][0].erase("EndNo");
    const LevelConfig config = levelconfigtest::LoadLevelConfig(node);
    ASSERT_EQ(config.MixGroupsParametesList.size(), 4u);
    const MixGroupsParameters& calm = config.MixGroupsParametesList[0];
    EXPECT_EQ(calm.Id, "0");
    EXPECT_EQ(calm.FlipState, glm::vec3(0, 0, 1));
    EXPECT_EQ(config.MixGroupsParametesList[1].FlipState, glm::vec3(0.0f));
    EXPECT_TRUE(config.MixGroupsParametesList[1].IsEasterEggMixGroups);
    ASSERT_EQ(calm.GroupsList.size(), 3u);
    EXPECT_EQ(calm.GroupsList[2].ObjectType, ObjectType::Item);
    const GroupParameters& coins = calm.GroupsList[2].Groups[0];
    EXPECT_EQ(coins.ObjectsType, ObjectType::Item);
    EXPECT_EQ(coins.ContainObjects, (std::vector<std::string>{"coin", "coin"}));
    // Offsets pair with names by index: the first coin lies at (0, 1, 0), the second three units
    // further along x.
    EXPECT_EQ(coins.ContainObjectPositions, (std::vector<glm::vec3>{{0, 1, 0}, {3, 1, 0}}));
    EXPECT_TRUE(calm.GroupsList[2].EmptyParameter.ContainObjects.empty());
    ASSERT_EQ(config.LayerCfgsList.size(), 11u);
    const LevelLayerGlobalConfig& ground = config.LayerCfgsList[3];
    EXPECT_EQ(ground.Type, LevelLayerType::CenterGround);
    EXPECT_EQ(ground.ShowGroupsNum, 10);
    EXPECT_EQ(ground.GroupsDistanceVec, glm::vec3(30, 0, 0));
    EXPECT_FLOAT_EQ(ground.ShowNextOffset, 40.0f);
    EXPECT_EQ(ground.GlobalCfgElements[0].EndNo, -1);
    EXPECT_EQ(ground.GlobalCfgElements[0].ElementGroupConfigKey, "land");
    EXPECT_EQ(config.LevelLayerElementGroupConfigList[1].ElementConfigRepeatNo, std::vector<int>{1});
    EXPECT_EQ(config.MixGroupsRadomGroupList[7].RamGroupKeyList, std::vector<std::string>{"egg"});
}

// Each case damages one field of an otherwise valid configuration and expects the load itself to
// refuse it, before any rule check runs.
TEST_F(LevelConfigRecords, LoadRefusesFieldsOfTheWrongShapeNamingThem) {
    struct Case {
        const char* What;
        // A JSON pointer to the value to replace; the numbers in it are array indexes.
        const char* Pointer;
        json Value;
        const char* Message;
    };
    const std::vector<Case> cases = {
        {"short offset",
         "/MixGroupsParametesList/0/GroupsList/0/Groups/0/ContainObjectPositions",
         {{1, 2}},
         "field 'ContainObjectPositions' entry 0 must be an array of three numbers"},
        {"text offset",
         "/MixGroupsParametesList/0/GroupsList/0/Groups/0/ContainObjectPositions",
         {{1, "a", 2}},
         "entry 0 must hold numbers"},
        {"unknown type", "/MixGroupsParametesList/0/GroupsList/0/ObjectType", "Rock",
         "field 'ObjectType' names an unknown value 'Rock'"},
        {"unknown layer", "/LayerCfgsList/0/Type", "Sky", "field 'Type' names an unknown value 'Sky'"},
        {"text count", "/LayerCfgsList/0/ShowGroupsNum", "ten", "field 'ShowGroupsNum'"},
        {"names not text", "/MixGroupsRadomGroupList/0/RamGroupKeyList", {1}, "field 'RamGroupKeyList'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // A fresh copy per case, so that the damage of one case does not reach the next.
        json node = levelconfigtest::ValidLevelConfig();
        node[json::json_pointer(c.Pointer)] = c.Value;
        try {
            levelconfigtest::LoadLevelConfig(node);
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
            // The text must also name the source, which the fixture's loader passes to the reader.
            EXPECT_NE(std::string(e.what()).find("levels.json"), std::string::npos) << e.what();
        }
    }
}

} // namespace
