// A small valid level configuration for the level tests: every layer with one stage, the
// ground and water layers on a Landforms set, the scenery layers on a Decorate set and the
// mix-obstacle layer on the calm set "0" and an easter-egg set, with the pools it names.
// Tests break one rule at a time by editing the JSON.
#pragma once

#include "course/level/LevelConfig.h"
#include "engine/assets/FieldReader.h"
#include "frame/GlobalStringConst.h"
#include "pools/PoolConfig.h"

#include <nlohmann/json.hpp>
#include <string>

namespace levelconfigtest {

using nlohmann::json;

inline json Arrangement(const char* type, json objects, json positions) {
    return {{"Id", std::string(type) + "_a"},
            {"ObjectsType", type},
            {"ContainObjects", std::move(objects)},
            {"ContainObjectPositions", std::move(positions)}};
}

inline json List(const char* type, json groups) {
    return {{"ListName", type}, {"ObjectType", type}, {"Groups", std::move(groups)}};
}

inline json MixSet(const char* id, bool easterEgg) {
    return {{"Id", id},
            {"IsEasterEggMixGroups", easterEgg},
            {"GroupsList",
             {List("Obstacle", {Arrangement("Obstacle", {"rockS"}, {{0, 0, -4}})}),
              List("Decorate", {Arrangement("Decorate", {"bush"}, {{0, 0, 9}})}),
              List("Item", {Arrangement("Item", {"coin", "coin"}, {{0, 1, 0}, {3, 1, 0}})})}}};
}

// Each layer's stage draws the set named after its kind: "land", "decor" or "mix".
inline json ValidLevelConfig() {
    json sets = {
        MixSet("0", false),
        MixSet("egg", true),
        {{"Id", "land"},
         {"GroupsList", {List("Landforms", {Arrangement("Landforms", {"ground_center"}, {{0, 0, 0}})})}}},
        {{"Id", "decor"},
         {"GroupsList", {List("Decorate", {Arrangement("Decorate", {"cloud_0"}, {{0, 30, 40}})})}}}};
    json choices = {
        {{"Id", "mix"}, {"RamGroupKeyList", {"0"}}},       {{"Id", "land"}, {"RamGroupKeyList", {"land"}}},
        {{"Id", "decor"}, {"RamGroupKeyList", {"decor"}}}, {{"Id", "1000"}, {"RamGroupKeyList", {"0"}}},
        {{"Id", "2000"}, {"RamGroupKeyList", {"0"}}},      {{"Id", "3000"}, {"RamGroupKeyList", {"0"}}},
        {{"Id", "4000"}, {"RamGroupKeyList", {"0"}}},      {{"Id", "20000"}, {"RamGroupKeyList", {"egg"}}}};
    json elements = json::array();
    json contents = json::array();
    for (const char* kind : {"mix", "land", "decor"}) {
        elements.push_back({{"Id", kind}, {"MixGroupsRadomGroupList", {kind}}});
        contents.push_back({{"Id", kind}, {"ElementConfigList", {kind}}, {"ElementConfigRepeatNo", {1}}});
    }
    json layers = json::array();
    for (std::size_t type = 0; type < GlobalStringConst::LevelLayerTypeStr.size(); ++type) {
        const std::string name(GlobalStringConst::LevelLayerTypeStr[type]);
        const bool land =
            name == "BelowWater" || name == "AboveWater" || name.find("Ground") != std::string::npos;
        const char* kind = name == "MixObstacle" ? "mix" : land ? "land" : "decor";
        layers.push_back(
            {{"Type", name},
             {"ShowGroupsNum", 10},
             {"GroupsStartPosition", {0, 0, 0}},
             {"GroupsDistanceVec", {30, 0, 0}},
             {"GlobalCfgElements", {{{"EndNo", -1}, {"ElementGroupConfigKey", kind}, {"OneTurnNo", 1}}}},
             {"ShowNextOffset", 40}});
    }
    return {{"MixGroupsParametesList", sets},
            {"MixGroupsRadomGroupList", choices},
            {"LevelLayerElementConfigList", elements},
            {"LevelLayerElementGroupConfigList", contents},
            {"LayerCfgsList", layers}};
}

inline LevelConfig LoadLevelConfig(const json& node, const std::string& file = "levels.json") {
    LevelConfig config;
    config.Load(engine::FieldReader(node, file));
    return config;
}

inline PrefabPoolParameter Pool(const char* id, ObjectType type, int count) {
    PrefabPoolParameter pool;
    pool.Id = id;
    pool.BelongType = type;
    pool.ContainPrefab = std::string("Prefab/") + std::string(GlobalStringConst::GetString(type)) + "/" + id;
    pool.ContainNumber = count;
    pool.Source = "scene.json";
    return pool;
}

// The pools the valid configuration names, each large enough.
inline PoolConfig ValidPools() {
    PoolConfig pools;
    pools.AllPrefabPoolParameters = {
        Pool("ground_center", ObjectType::Landforms, 60), Pool("rockS", ObjectType::Obstacle, 10),
        Pool("bush", ObjectType::Decorate, 10), Pool("cloud_0", ObjectType::Decorate, 60),
        Pool("coin", ObjectType::Item, 20)};
    return pools;
}

} // namespace levelconfigtest
