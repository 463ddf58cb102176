// The theme configuration's loader: a group gets its lists, materials are built once and
// shared, and a list shorter than its kind reads, or a bad entry, stops the load naming
// the group and the field. A name of no kind needs no list.
#include "frame/config/ThemeConfig.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/render/Material.h"
#include "support/BareGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;

// Builds small JSON lists, loads them into a ThemeConfig and checks either the values that arrive
// or the message of the error that stops the load. The list helpers number their entries, so a
// test can tell from one value which entry it got. Load wraps the groups the way the loader
// expects them and lets a ContentError pass to the test. The rejected groups run as one
// parameterized test, each placed behind a valid group.
json Paths(const std::string& stem, int count) {
    json paths = json::array();
    for (int t = 0; t < count; ++t) {
        paths.push_back(stem + std::to_string(t));
    }
    return paths;
}

// The red part is the index over 32, so entry 3 has 0.09375. It stays within the permitted 0 to 1
// for up to 33 entries; the longest list here has 24.
json Colors(int count) {
    json colors = json::array();
    for (int i = 0; i < count; ++i) {
        colors.push_back({i / 32.0, 0.5, 0.25, 1});
    }
    return colors;
}

// The blue part marks the index: entry 5 has 0.5. More than 11 entries would push it above 1 and
// the load would be refused. TintColor is left out on purpose, so the default can be checked.
json Materials(int count) {
    json materials = json::array();
    for (int i = 0; i < count; ++i) {
        materials.push_back({{"Color", {0.1, 0.2, i / 10.0, 0.8}}, {"RimColor", {1, 1, 1, 0.4}}});
    }
    return materials;
}

ThemeConfig Load(const json& list) {
    const json root = {{"ChangeObjectList", list}};
    ThemeConfig config;
    config.Load(engine::FieldReader(root, "content/DataConfig/Game Global Config.json"));
    return config;
}

TEST(ThemeConfig, EachGroupGetsItsListsAndItsMaterialsAreBuilt) {
    BareGame game;
    const ThemeConfig config = Load(json::array(
        {{{"Name", "water_below"}, {"Type", "Landforms"}, {"MaterialList", Materials(8)}},
         {{"Name", "splashEffect"}, {"Type", "Effect"}, {"Color", Colors(16)}},
         {{"Name", "rock_obstacle"}, {"Type", "Obstacle"}, {"NameList", {"rockS", "rockX"}}},
         {{"Name", "tree_1"}, {"Type", "Decorate"}, {"Prefab", Paths("Prefab/Decorate/tree_1_", 8)}},
         {{"Name", "splash"}, {"Type", 4}}}));
    // The fifth group counts too, although it has no list: "splash" is a different name from
    // "splashEffect", which needs 16 colours.
    ASSERT_EQ(config.ChangeObjectList.size(), 5u);
    const ThemeElementConfig& water = config.ChangeObjectList[0];
    ASSERT_EQ(water.MaterialList.size(), 8u);
    EXPECT_EQ(water.MaterialList[5]->Color(), glm::vec4(0.1f, 0.2f, 0.5f, 0.8f));
    EXPECT_EQ(water.MaterialList[5]->RimColor(), glm::vec4(1.0f, 1.0f, 1.0f, 0.4f));
    EXPECT_EQ(water.MaterialList[5]->TintColor(), glm::vec4(1.0f)) << "an absent colour keeps the default";
    EXPECT_TRUE(water.MaterialList[5]->IsTransparent());
    EXPECT_EQ(config.ChangeObjectList[1].Color.size(), 16u);
    EXPECT_EQ(config.ChangeObjectList[1].Color[3], glm::vec4(3 / 32.0f, 0.5f, 0.25f, 1.0f));
    EXPECT_EQ(config.ChangeObjectList[1].Type, ObjectType::Effect);
    EXPECT_EQ(config.ChangeObjectList[2].NameList, (std::vector<std::string>{"rockS", "rockX"}));
    EXPECT_EQ(config.ChangeObjectList[3].Prefab[7], "Prefab/Decorate/tree_1_7");
    // A type can be given as a number: 4 loads as the same value as the name "Effect" in the
    // second group.
    EXPECT_EQ(config.ChangeObjectList[4].Type, ObjectType::Effect);
}

// Case doubles as the name of the generated test, so it must be unique and hold only letters,
// digits or underscores. Message is a part of the expected error text, not the whole of it.
struct BadGroup {
    const char* Case;
    json Group;
    const char* Message;
    // Without this, googletest would describe the parameter by its raw contents instead of its
    // short case name.
    friend void PrintTo(const BadGroup& c, std::ostream* os) { *os << c.Case; }
};

class ThemeConfigRejects : public ::testing::TestWithParam<BadGroup> {};

TEST_P(ThemeConfigRejects, NamingTheGroupAndTheField) {
    BareGame game;
    const BadGroup& c = GetParam();
    // The valid group takes index 0, so finding "ChangeObjectList[1]" in the message proves that
    // the loader reports the position of the bad group and had accepted the one before it.
    const json fine = {{"Name", "egg"}, {"Type", "Item"}, {"Prefab", Paths("Prefab/Item/egg_", 8)}};
    try {
        Load(json::array({fine, c.Group}));
        // Reached only when Load returns normally. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "loaded";
    } catch (const engine::ContentError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("ChangeObjectList[1]"), std::string::npos) << message;
        EXPECT_NE(message.find(c.Message), std::string::npos) << message;
    }
}

// The required length depends on the group's name: 8 entries for tree_1, 16 for splashEffect, 24
// for characterDropWaterEffect and at least 1 for rock_obstacle. Lists of 7 and 23 miss by one,
// which pins the exact limit. Entries count from 0: in the first tomb group entry 0 is valid, and
// the red part of 2 makes entry 1 the one reported.
INSTANTIATE_TEST_SUITE_P(
    Groups, ThemeConfigRejects,
    ::testing::Values(
        BadGroup{"ShortPrefabs",
                 {{"Name", "tree_1"}, {"Type", "Decorate"}, {"Prefab", Paths("Prefab/Decorate/tree_1_", 7)}},
                 "field 'Prefab' of 'tree_1' needs 8 entries, has 7"},
        BadGroup{"NoTextures",
                 {{"Name", "ground_center"}, {"Type", "Landforms"}},
                 "field 'TextureList' of 'ground_center' needs 8 entries, has 0"},
        BadGroup{"ShortMaterials",
                 {{"Name", "water_above"}, {"Type", "Landforms"}, {"MaterialList", Materials(7)}},
                 "field 'MaterialList' of 'water_above' needs 8 entries, has 7"},
        BadGroup{"SplashOneColourAnIsland",
                 {{"Name", "splashEffect"}, {"Type", "Effect"}, {"Color", Colors(8)}},
                 "field 'Color' of 'splashEffect' needs 16 entries, has 8"},
        BadGroup{"DropWaterShortByOne",
                 {{"Name", "characterDropWaterEffect"}, {"Type", "Effect"}, {"Color", Colors(23)}},
                 "field 'Color' of 'characterDropWaterEffect' needs 24 entries, has 23"},
        BadGroup{"BullWithoutTrailColours",
                 {{"Name", "bull"}, {"Type", "Obstacle"}, {"Prefab", Paths("Prefab/Obstacle/bull_", 8)}},
                 "field 'Color' of 'bull' needs 8 entries, has 0"},
        BadGroup{"RocksWithoutPools",
                 {{"Name", "rock_obstacle"}, {"Type", "Obstacle"}},
                 "field 'NameList' of 'rock_obstacle' needs 1 entries, has 0"},
        BadGroup{
            "ColourTooBright",
            {{"Name", "tomb"}, {"Type", "Decorate"}, {"Color", json::array({{0, 0, 0, 1}, {2, 0, 0, 1}})}},
            "field 'Color' entry 1 must be [r, g, b] or [r, g, b, a]"},
        BadGroup{"ColourOfTwoParts",
                 {{"Name", "tomb"}, {"Type", "Decorate"}, {"Color", json::array({{0, 0}})}},
                 "field 'Color' entry 0 must be"},
        BadGroup{"MaterialColourTooBright",
                 {{"Name", "water_below"},
                  {"Type", "Landforms"},
                  {"MaterialList", json::array({{{"Color", {0, 0, 0, 1}}, {"TintColor", {0, 0, 1.5, 1}}}})}},
                 "field 'TintColor' must hold parts from 0 to 1"},
        BadGroup{"PrefabOutsideTheContent",
                 {{"Name", "egg"}, {"Type", "Item"}, {"Prefab", json::array({"../secret"})}},
                 "field 'Prefab' must hold paths inside the content folder, not '../secret'"},
        BadGroup{
            "UnknownType", {{"Name", "egg"}, {"Type", "Egg"}}, "field 'Type' names an unknown value 'Egg'"},
        BadGroup{"NoName", {{"Name", ""}, {"Type", "Item"}}, "field 'Name' must not be empty"}),
    [](const auto& info) { return std::string(info.param.Case); });

} // namespace
