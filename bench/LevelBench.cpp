// The course's busiest per-frame work: a level layer step with the runner far enough ahead
// that every report moves something. A mix-obstacle layer whose groups hold 26 boulders and
// 40 coins (one fifth of a move per report), and a scenery layer whose groups hold 112
// decorations (a whole group per report).
#include "course/level/LevelConfig.h"
#include "course/level/LevelConfigIndex.h"
#include "course/level/LevelManager.h"
#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "frame/bus/NotificationUtil.h"
#include "game/GameBoot.h"
#include "pools/PoolManager.h"
#include "pools/PrefabPoolParameter.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace {

using nlohmann::json;

// Builds a small level as JSON, fills object pools with a one-box prefab and times the level's
// answer to a run of position reports. Arrangement makes a group, List gives it a type, and Course
// wraps the lists in a level with one layer. Step reads the same lists twice, once to size the
// pools and once to load the level, so Ids and counts agree. Pools have to be filled before the
// level manager starts.
json Arrangement(const std::string& type, const std::string& pool, int count) {
    json names = json::array();
    json positions = json::array();
    for (int i = 0; i < count; ++i) {
        names.push_back(pool);
        // Rows of ten, 4 apart in x, the rows 1 apart in z; the integer division picks the row.
        // Object 25 lands at x = 5 * 4 - 20 = 0 and z = 2 - 5 = -3.
        positions.push_back(
            {static_cast<float>(i % 10) * 4.0f - 20.0f, 0.0f, static_cast<float>(i / 10) - 5.0f});
    }
    // The pool's name doubles as the group's Id, which is where Step finds the Id of the pool to
    // fill.
    return {{"Id", pool},
            {"ObjectsType", type},
            {"ContainObjects", names},
            {"ContainObjectPositions", positions}};
}

json List(const std::string& type, json arrangement) {
    return {{"ListName", type}, {"ObjectType", type}, {"Groups", json::array({std::move(arrangement)})}};
}

json Course(const std::string& layer, json lists) {
    json empty = json::array();
    for (const json& list : lists) {
        // Set "0" gets the same object types as the real lists but no groups; it is built before
        // lists is moved from below.
        empty.push_back(
            {{"ListName", "none"}, {"ObjectType", list["ObjectType"]}, {"Groups", json::array()}});
    }
    // The keys form a chain from the layer to the objects: "one" leads to "e", then "c", then "g",
    // the set holding the real lists. Rename a key at both ends.
    return {{"MixGroupsParametesList",
             {{{"Id", "0"}, {"GroupsList", empty}}, {{"Id", "g"}, {"GroupsList", std::move(lists)}}}},
            {"MixGroupsRadomGroupList",
             {{{"Id", "c"}, {"RamGroupKeyList", {"g"}}}, {{"Id", "20000"}, {"RamGroupKeyList", {"g"}}}}},
            {"LevelLayerElementConfigList", {{{"Id", "e"}, {"MixGroupsRadomGroupList", {"c"}}}}},
            {"LevelLayerElementGroupConfigList",
             {{{"Id", "one"}, {"ElementConfigList", {"e"}}, {"ElementConfigRepeatNo", {1}}}}},
            {"LayerCfgsList",
             {{{"Type", layer},
               {"ShowGroupsNum", 5},
               {"GroupsStartPosition", {0, 0, 0}},
               {"GroupsDistanceVec", {50, 0, 0}},
               {"GlobalCfgElements", {{{"ElementGroupConfigKey", "one"}, {"OneTurnNo", 1}}}},
               {"ShowNextOffset", 40}}}}};
}

void Step(benchmark::State& state, const std::string& layer, const json& lists) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "tagalong-level-bench";
    std::filesystem::create_directories(root / "generated/Prefab/Bench");
    // The temporary stream closes at the end of this statement, so the prefab is on disk before
    // the engine starts.
    std::ofstream(root / "generated/Prefab/Bench/Block.json")
        << R"({"Name": "block", "Components": [{"Type": "MeshRenderer", "Mesh": "Box"}]})";
    engine::EngineSettings settings;
    settings.ContentRoot = TAGALONG_CONTENT_DIR;
    settings.GeneratedRoot = root / "generated";
    settings.DataPath = root / "data";
    engine::Log::SetEcho(false);
    {
        // The engine lives in an inner scope so that it is gone before its folders are removed.
        engine::Engine engine(std::move(settings));
        AttachGame(engine);
        engine::World& world = engine.GetWorld();
        world.CreateGameObject("PoolRoot");
        PoolManager* pools = world.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        for (const json& list : lists) {
            PrefabPoolParameter parameter;
            parameter.Id = list["Groups"][0]["Id"];
            parameter.BelongType = list["ObjectType"] == "Decorate" ? ObjectType::Decorate
                                   : list["ObjectType"] == "Item"   ? ObjectType::Item
                                                                    : ObjectType::Obstacle;
            parameter.ContainPrefab = "Prefab/Bench/Block";
            // Six groups' worth, one more than the five the layer shows: 6 * 26 = 156 boulders, 6
            // * 40 = 240 coins.
            parameter.ContainNumber = 6 * static_cast<int>(list["Groups"][0]["ContainObjects"].size());
            pools->Config.AllPrefabPoolParameters.push_back(parameter);
        }
        engine.Step();
        // Repeats until the call returns true, which keeps pool building out of the timed loop.
        while (!pools->AddNextPrefabPool()) {
        }
        LevelConfig config;
        config.Load(engine::FieldReader(Course(layer, lists), "bench level"));
        config.Init();
        LevelConfigIndex lookup(config);
        LevelManager manager(config, lookup);
        manager.Awake();
        manager.Init();
        float x = 1000.0f;
        for (auto _ : state) {
            NotificationUtil::CheckLevelLayerUpdate(x);
            // One group spacing per report, so a layer that moves a whole group 50 units on each
            // time still gains nothing on the runner's lead.
            x += 50.0f;
        }
        manager.Reset();
    }
    std::filesystem::remove_all(root);
}

void MixObstacleLayerStep(benchmark::State& state) {
    Step(state, "MixObstacle",
         json::array({List("Obstacle", Arrangement("Obstacle", "boulder", 26)),
                      List("Item", Arrangement("Item", "coin", 40))}));
}

void SceneryLayerStep(benchmark::State& state) {
    Step(state, "NearbyView", json::array({List("Decorate", Arrangement("Decorate", "scenery", 112))}));
}

} // namespace

BENCHMARK(MixObstacleLayerStep);
BENCHMARK(SceneryLayerStep);
