// The level configuration check: each broken rule is refused with a message naming the
// file, the record and the field; the valid fixture passes.
#include "course/level/LevelConfigCheck.h"

#include "course/level/LevelConfigFixture.h"
#include "engine/assets/ContentError.h"
#include "support/BareGame.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using levelconfigtest::json;

// The list holds the sets "0", "egg", "land" and "decor", in that order, so the cases below pick
// them by index 0 to 3. A reference is returned so that the edit lands in the case's own JSON.
json& Set(json& node, std::size_t i) {
    return node["MixGroupsParametesList"][i];
}

// Finds a layer by name, so the cases need not rely on the order of the layers. A misspelt name
// throws instead of letting a case edit nothing and be blamed on the check.
json& Layer(json& node, const char* type) {
    for (json& layer : node["LayerCfgsList"]) {
        if (layer["Type"] == type) {
            return layer;
        }
    }
    throw std::logic_error("no layer");
}

// One edit of the valid fixture and the answer expected from the check. Message may be a fragment
// of the text; File is tested as its beginning.
struct Case {
    const char* What;
    // Gets both inputs, because pool rules may need an edit to the scene's pools, alone or
    // together with the level JSON.
    std::function<void(json&, PoolConfig&)> Break;
    // Empty: the configuration passes.
    const char* Message;
    // The file the message starts with: the level configuration's, or the scene's for a pool.
    const char* File = "levels.json";
};

TEST(LevelConfigCheck, RefusesEachBrokenRuleNamingTheRecordAndField) {
    using P = PoolConfig;
    // The check throws at the first broken rule it meets, so an edit must avoid tripping an
    // earlier one. Where a rule needs it, a case therefore changes several values that agree with
    // each other.
    const std::vector<Case> cases = {
        {"valid", [](json&, P&) {}, ""},
        {"duplicate set id", [](json& n, P&) { Set(n, 1)["Id"] = "0"; },
         "group set '0': field 'Id' repeats an earlier id"},
        {"duplicate choice id", [](json& n, P&) { n["MixGroupsRadomGroupList"][1]["Id"] = "mix"; },
         "choice set 'mix': field 'Id' repeats"},
        {"duplicate element id", [](json& n, P&) { n["LevelLayerElementConfigList"][1]["Id"] = "mix"; },
         "element config 'mix': field 'Id' repeats"},
        {"duplicate content id", [](json& n, P&) { n["LevelLayerElementGroupConfigList"][1]["Id"] = "mix"; },
         "stage content 'mix': field 'Id' repeats"},
        {"no calm set",
         [](json& n, P&) {
             // The "mix" choice follows the rename, but the choices "1000" to "4000" still name
             // "0". The expected message shows that the absent calm set is reported before those
             // dangling names.
             Set(n, 0)["Id"] = "calm";
             n["MixGroupsRadomGroupList"][0]["RamGroupKeyList"] = {"calm"};
         },
         "group set '0': field 'MixGroupsParametesList' is missing"},
        {"no easter-egg choice", [](json& n, P&) { n["MixGroupsRadomGroupList"][7]["Id"] = "2"; },
         "choice set '20000': field 'MixGroupsRadomGroupList' is missing"},
        {"missing layer", [](json& n, P&) { Layer(n, "Cloud")["Type"] = "Weather"; },
         "layer Weather: field 'Type' repeats a layer"},
        {"eleven layers needed", [](json& n, P&) { n["LayerCfgsList"].erase(6); },
         "layer Cloud: field 'LayerCfgsList' is missing"},
        {"no groups shown", [](json& n, P&) { Layer(n, "Cloud")["ShowGroupsNum"] = 0; },
         "layer Cloud: field 'ShowGroupsNum' must be at least 1"},
        {"short look-ahead", [](json& n, P&) { Layer(n, "Cloud")["ShowGroupsNum"] = 8; },
         "layer Cloud: field 'ShowGroupsNum' keeps groups built only 185 m ahead"},
        {"steps backwards",
         [](json& n, P&) {
             Layer(n, "Cloud")["GroupsDistanceVec"] = {-30, 0, 0};
         },
         "layer Cloud: field 'GroupsDistanceVec' must step towards +x"},
        {"no stage", [](json& n, P&) { Layer(n, "Cloud")["GlobalCfgElements"] = json::array(); },
         "layer Cloud: field 'GlobalCfgElements' is empty"},
        {"last stage ends", [](json& n, P&) { Layer(n, "Cloud")["GlobalCfgElements"][0]["EndNo"] = 5; },
         "layer Cloud stage 0: field 'EndNo' must be 0 or below"},
        {"turn too long", [](json& n, P&) { Layer(n, "Cloud")["GlobalCfgElements"][0]["OneTurnNo"] = 21; },
         "layer Cloud stage 0: field 'OneTurnNo' is 21; a turn is 1 to 20"},
        {"turn not the repeats",
         [](json& n, P&) { Layer(n, "Cloud")["GlobalCfgElements"][0]["OneTurnNo"] = 2; },
         "layer Cloud stage 0: field 'OneTurnNo' is 2 but stage content 'decor' repeats 1 draws"},
        {"unknown stage key",
         [](json& n, P&) { Layer(n, "Cloud")["GlobalCfgElements"][0]["ElementGroupConfigKey"] = "sky"; },
         "layer Cloud stage 0: field 'ElementGroupConfigKey' names no stage content 'sky'"},
        {"repeats not parallel",
         [](json& n, P&) {
             // The single element config "decor" now has two counts; the extra one is 0, so the
             // sum is still 1 and agrees with OneTurnNo.
             n["LevelLayerElementGroupConfigList"][2]["ElementConfigRepeatNo"] = {1, 0};
         },
         "stage content 'decor': field 'ElementConfigRepeatNo' holds 2 counts for 1 element configs"},
        {"negative repeat",
         [](json& n, P&) {
             // Both lists grow to two entries, so they stay parallel, and 2 + -1 still sums to the
             // OneTurnNo of 1. Only a look at the separate counts can refuse this.
             n["LevelLayerElementGroupConfigList"][2]["ElementConfigList"] = {"decor", "decor"};
             n["LevelLayerElementGroupConfigList"][2]["ElementConfigRepeatNo"] = {2, -1};
         },
         "stage content 'decor': field 'ElementConfigRepeatNo' must not hold a negative count"},
        {"unknown element",
         [](json& n, P&) { n["LevelLayerElementGroupConfigList"][2]["ElementConfigList"] = {"x"}; },
         "stage content 'decor': field 'ElementConfigList' names no element config 'x'"},
        {"unknown choice",
         [](json& n, P&) { n["LevelLayerElementConfigList"][2]["MixGroupsRadomGroupList"] = {"x"}; },
         "element config 'decor': field 'MixGroupsRadomGroupList' names no choice set 'x'"},
        {"no element choice",
         [](json& n, P&) { n["LevelLayerElementConfigList"][2]["MixGroupsRadomGroupList"] = json::array(); },
         "element config 'decor': field 'MixGroupsRadomGroupList' is empty"},
        {"no rank-0 choice", [](json& n, P&) { n["MixGroupsRadomGroupList"][2]["MinOrder"] = 1; },
         "element config 'decor': field 'MixGroupsRadomGroupList' holds no choice set with MinOrder 0"},
        {"empty choice",
         [](json& n, P&) { n["MixGroupsRadomGroupList"][3]["RamGroupKeyList"] = json::array(); },
         "choice set '1000': field 'RamGroupKeyList' is empty"},
        {"unknown set", [](json& n, P&) { n["MixGroupsRadomGroupList"][3]["RamGroupKeyList"] = {"9"}; },
         "choice set '1000': field 'RamGroupKeyList' names no group set '9'"},
        {"offsets not parallel",
         [](json& n, P&) {
             Set(n, 0)["GroupsList"][2]["Groups"][0]["ContainObjectPositions"] = {{0, 1, 0}};
         },
         "group set '0' list 2 arrangement 0 'Item_a': field 'ContainObjectPositions' holds 1 offsets for 2"},
        {"arrangement of another type",
         [](json& n, P&) { Set(n, 0)["GroupsList"][0]["Groups"][0]["ObjectsType"] = "Item"; },
         "group set '0' list 0 arrangement 0 'Obstacle_a': field 'ObjectsType' is Item but its list holds "
         "Obstacle"},
        {"landform over capacity",
         [](json& n, P&) {
             // Two objects with two offsets keep the lists parallel, which leaves the capacity of
             // one as the broken rule.
             n["MixGroupsParametesList"][2]["GroupsList"][0]["Groups"][0] = levelconfigtest::Arrangement(
                 "Landforms", {"ground_center", "ground_center"}, {{0, 0, 0}, {0, 0, 0}});
         },
         "group set 'land' list 0 arrangement 0 'Landforms_a': field 'ContainObjects' holds 2 objects; at "
         "most 1 "
         "fit one Landforms arrangement"},
        {"obstacle over capacity",
         [](json& n, P& p) {
             // The pool is raised first: ten groups of 27 rocks may show 270 copies, which 300
             // covers, so the refusal comes from the arrangement's limit of 26 and not from the
             // pool.
             p.AllPrefabPoolParameters[1].ContainNumber = 300;
             n["MixGroupsParametesList"][0]["GroupsList"][0]["Groups"][0] =
                 levelconfigtest::Arrangement("Obstacle", json(std::vector<std::string>(27, "rockS")),
                                              json(std::vector<json>(27, {0, 0, 0})));
         },
         "holds 27 objects; at most 26 fit one Obstacle arrangement"},
        {"effect list",
         [](json& n, P&) {
             // List and arrangement both say Effect, so the rule that they agree is kept and the
             // type itself is refused.
             n["MixGroupsParametesList"][3]["GroupsList"][0] = levelconfigtest::List(
                 "Effect", {levelconfigtest::Arrangement("Effect", {"hitEffect"}, {{0, 0, 0}})});
         },
         "group set 'decor' list 0: field 'ObjectType' is Effect; a list holds Landforms, Obstacle, Decorate "
         "or Item"},
        {"empty parameter places objects",
         [](json& n, P&) {
             // The placeholder has the right type and matching offsets; what is refused is that it
             // holds an object at all.
             Set(n, 0)["GroupsList"][0]["EmptyParameter"] =
                 levelconfigtest::Arrangement("Obstacle", {"rockS"}, {{0, 0, 0}});
         },
         "group set '0' list 0: field 'EmptyParameter' must place nothing"},
        {"sets of one layer differ in lists", [](json& n, P&) { Set(n, 1)["GroupsList"].erase(2); },
         "layer MixObstacle group set 'egg': field 'GroupsList' holds 2 lists but group set '0' of the same "
         "layer "
         "holds 3"},
        {"sets of one layer differ in types",
         [](json& n, P&) { std::swap(Set(n, 1)["GroupsList"][0], Set(n, 1)["GroupsList"][1]); },
         "layer MixObstacle group set 'egg' list 0: field 'ObjectType' is Decorate but list 0 of group set "
         "'0' is "
         "Obstacle"},
        {"mixed layer not [Obstacle, Decorate, Item]",
         [](json& n, P&) {
             // Both sets of the layer are swapped alike. Swapping one would trip the rule of the
             // case above, that sets of one layer agree in types, instead of the required order.
             for (std::size_t i : {0u, 1u}) {
                 std::swap(Set(n, i)["GroupsList"][0], Set(n, i)["GroupsList"][1]);
             }
         },
         "layer MixObstacle group set '0': field 'GroupsList' must be the three lists [Obstacle, Decorate, "
         "Item]"},
        {"ground layer of decorations",
         [](json& n, P&) {
             // The content "decor" exists and is valid for Cloud, so the key resolves and the
             // layer's kind decides.
             Layer(n, "CenterGround")["GlobalCfgElements"][0]["ElementGroupConfigKey"] = "decor";
         },
         "layer CenterGround group set 'decor' list 0: field 'ObjectType' is Decorate; the ground and water "
         "layers "
         "hold Landforms lists"},
        {"cage in a set that skips items",
         [](json& n, P& p) {
             // The cage gets a pool of its own with 10 copies, one for each of the ten groups
             // shown, so that neither a missing nor a small pool is what the check refuses.
             p.AllPrefabPoolParameters.push_back(
                 levelconfigtest::Pool("characterCageFinded", ObjectType::Item, 10));
             // Set "0" has IsEasterEggMixGroups false, so a cage among its items would be skipped.
             Set(n, 0)["GroupsList"][2]["Groups"][0]["ContainObjects"][0] = "characterCageFinded";
         },
         "group set '0' list 2 arrangement 0 'Item_a': field 'IsEasterEggMixGroups' must be set: the cage "
         "'characterCageFinded'"},
        {"easter egg in a set that skips items",
         [](json& n, P&) { Set(n, 1)["IsEasterEggMixGroups"] = false; },
         "group set 'egg': field 'IsEasterEggMixGroups' must be set: the easter egg"},
        {"no such pool",
         [](json& n, P&) { Set(n, 0)["GroupsList"][0]["Groups"][0]["ContainObjects"][0] = "rockQ"; },
         "group set '0' list 0 arrangement 0 'Obstacle_a': field 'ContainObjects' names 'rockQ', which is no "
         "Obstacle pool of the scene"},
        {"pool of another type",
         [](json&, P& p) { p.AllPrefabPoolParameters[1].BelongType = ObjectType::Decorate; },
         "names 'rockS', which is no Obstacle pool"},
        {"tree pools needed",
         [](json& n, P& p) {
             // The name "tree" is drawn as one of several pools. With tree_2 left out, the gap in
             // the middle must be found although its neighbours exist.
             for (const char* tree : {"tree_0", "tree_1", "tree_3"}) {
                 p.AllPrefabPoolParameters.push_back(levelconfigtest::Pool(tree, ObjectType::Decorate, 20));
             }
             Set(n, 0)["GroupsList"][1]["Groups"][0]["ContainObjects"][0] = "tree";
         },
         "names 'tree_2' (drawn for 'tree'), which is no Decorate pool"},
        {"pool too small for what is shown",
         [](json&, P& p) { p.AllPrefabPoolParameters[4].ContainNumber = 19; },
         "pool 'coin': field 'ContainNumber' is 19 but the layers of levels.json may show 20 copies at once",
         "scene.json"},
        {"drawn names may all come out the same",
         [](json& n, P& p) {
             // Ten groups with two "grass" each show 20 copies. The two pools hold 38 together,
             // but if all draws gave grass_1 its 19 would fall one short, so each pool is counted
             // for the worst case.
             for (const char* grass : {"grass_1", "grass_2"}) {
                 p.AllPrefabPoolParameters.push_back(levelconfigtest::Pool(grass, ObjectType::Decorate, 19));
             }
             Set(n, 0)["GroupsList"][1]["Groups"][0] =
                 levelconfigtest::Arrangement("Decorate", {"grass", "grass"}, {{0, 0, 9}, {5, 0, 9}});
         },
         "pool 'grass_1': field 'ContainNumber' is 19 but the layers of levels.json may show 20",
         "scene.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        json node = levelconfigtest::ValidLevelConfig();
        PoolConfig pools = levelconfigtest::ValidPools();
        c.Break(node, pools);
        // Loading stands outside the try block, so an edit that the loader itself rejects fails
        // the test instead of passing for a refusal by the check.
        const LevelConfig config = levelconfigtest::LoadLevelConfig(node);
        try {
            LevelConfigCheck::Check(config, "levels.json", &pools);
            // Reaching this line means nothing was thrown, which is right only for a case with an
            // empty message.
            EXPECT_STREQ(c.Message, "") << "passed";
        } catch (const engine::ContentError& e) {
            const std::string message = e.what();
            EXPECT_TRUE(message.starts_with(std::string(c.File) + ": ")) << message;
            // An empty fragment is found in any text, so without this line the find below would
            // let a refused valid case pass.
            EXPECT_NE(*c.Message, '\0') << message;
            EXPECT_NE(message.find(c.Message), std::string::npos) << message;
        }
    }
}

// A copy that returns itself stays on the course after its group moves on, until it is as
// far behind the runner as its kind goes back. The fixture's mix layer keeps ten 30 m groups
// and moves one 40 behind the runner: its group holds a rock for 300 m of running, and a
// rock at the group's centre that goes back 200 behind is out for 300 - 40 + 200 m, so
// sixteen groups may show one each.
TEST(LevelConfigCheck, CountsCopiesThatReturnThemselvesUntilTheyGoBack) {
    BareGame game;
    struct Row {
        const char* What;
        const char* Pool;
        bool SelfDestory;
        int Count;
        // The rock's offset along the course in both mix sets, and whether they mirror along x.
        float RockX;
        bool MirrorX;
        const char* Message;
    };
    // The distance a rock stays out is divided by the 30 m step and rounded up. At the centre, 460
    // / 30 gives 15.3, so 16. At +25 it is 485 / 30 = 16.2, so 17; at -25 it is 435 / 30 = 14.5,
    // so 15. A mirrored -25 may land at +25 and needs 17 again.
    const Row rows[] = {
        {"held by its group", "rockS", false, 10, 0, false, ""},
        {"returning itself", "rockS", true, 16, 0, false, ""},
        {"returning itself, one short", "rockS", true, 15, 0, false,
         "scene.json: pool 'rockS': field 'ContainNumber' is 15 but the layers of levels.json may show 16 "
         "copies at once"},
        {"standing ahead of its centre", "rockS", true, 16, 25, false, "may show 17 copies"},
        {"behind its centre", "rockS", true, 15, -25, false, ""},
        {"behind its centre in a set that mirrors", "rockS", true, 16, -25, true, "may show 17 copies"},
        {"a kind that never returns itself", "bush", true, 10, 0, false,
         "scene.json: pool 'bush': field 'SelfDestory' is set, but copies tagged '' never return "
         "themselves"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        json node = levelconfigtest::ValidLevelConfig();
        // The check counts both sets to this layer, so both are moved alike; an egg set left with
        // its rock at 0 could ask for 16 copies where the -25 row expects 15.
        for (std::size_t set : {0u, 1u}) {
            Set(node, set)["GroupsList"][0]["Groups"][0]["ContainObjectPositions"][0] = {row.RockX, 0, -4};
            Set(node, set)["FlipState"] = {row.MirrorX ? 1 : 0, 0, 0};
        }
        PoolConfig pools = levelconfigtest::ValidPools();
        // Only the named pool changes; the others keep the fixture's sizes, so a refusal can be
        // laid to this row.
        for (PrefabPoolParameter& pool : pools.AllPrefabPoolParameters) {
            if (pool.Id == row.Pool) {
                pool.SelfDestory = row.SelfDestory;
                pool.ContainNumber = row.Count;
            }
        }
        try {
            LevelConfigCheck::Check(levelconfigtest::LoadLevelConfig(node), "levels.json", &pools);
            EXPECT_STREQ(row.Message, "") << "passed";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(row.Message), std::string::npos) << e.what();
            EXPECT_NE(*row.Message, '\0') << e.what();
        }
    }
}

// The same edit is refused as "no such pool" in the table above. With a null pool pointer it must
// pass, so the level rules can be checked without a scene.
TEST(LevelConfigCheck, WithoutPoolsLeavesThePoolRulesOut) {
    json node = levelconfigtest::ValidLevelConfig();
    Set(node, 0)["GroupsList"][0]["Groups"][0]["ContainObjects"][0] = "rockQ";
    EXPECT_NO_THROW(LevelConfigCheck::Check(levelconfigtest::LoadLevelConfig(node), "levels.json", nullptr));
}

TEST(LevelConfigCheck, SaveGroupUnitsRunFromOneUpToTheirEnd) {
    struct Row {
        int From;
        int End;
        bool Valid;
    };
    // The rows sit on the edges of 1 <= From <= End: 1..1 is the lowest valid range, 0..4 starts
    // too low, 5..4 is reversed, and -1..-1 is in order but below one.
    for (const Row& row :
         {Row{2, 4, true}, Row{1, 1, true}, Row{0, 4, false}, Row{5, 4, false}, Row{-1, -1, false}}) {
        SCOPED_TRACE(std::to_string(row.From) + ".." + std::to_string(row.End));
        if (row.Valid) {
            EXPECT_NO_THROW(LevelConfigCheck::CheckCharacterUnits(row.From, row.End, "global.json"));
        } else {
            EXPECT_THROW(LevelConfigCheck::CheckCharacterUnits(row.From, row.End, "global.json"),
                         engine::ContentError);
        }
    }
}

} // namespace
