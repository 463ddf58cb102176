// A headless game with the shipped records and run states, a pool manager whose pools copy
// one primitive block, and small level configurations written inline as JSON with the
// lookups the layers use. For the tests of the level layers, their choosers and the group
// instances.
#pragma once

#include "course/level/LevelConfig.h"
#include "course/level/LevelConfigIndex.h"
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/World.h"
#include "frame/config/GameGlobalConfig.h"
#include "pools/PoolManager.h"
#include "pools/PrefabElement.h"
#include "pools/PrefabPool.h"
#include "pools/PrefabPoolParameter.h"
#include "pools/SpawnPool.h"
#include "run/state/RunStateManager.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace leveltest {

using nlohmann::json;

inline constexpr const char* BlockPrefab = "Prefab/Test/Block";

// The lookups of a configuration, by id.
// One arrangement: pool ids at offsets.
inline json Arrangement(const std::string& type, const std::vector<std::pair<std::string, json>>& objects) {
    json names = json::array();
    json positions = json::array();
    for (const auto& [name, offset] : objects) {
        names.push_back(name);
        positions.push_back(offset);
    }
    return {{"Id", type + std::to_string(objects.size())},
            {"ObjectsType", type},
            {"ContainObjects", names},
            {"ContainObjectPositions", positions}};
}

// A list of one type with its alternatives.
inline json List(const std::string& type, json groups) {
    return {{"ListName", type}, {"ObjectType", type}, {"Groups", std::move(groups)}};
}

inline json GroupSet(const std::string& id, json lists = json::array(), json flip = {0, 0, 0},
                     bool easterEgg = false) {
    return {{"Id", id},
            {"GroupsList", std::move(lists)},
            {"FlipState", std::move(flip)},
            {"IsEasterEggMixGroups", easterEgg}};
}

inline json ChoiceSet(const std::string& id, json keys, int rank = 0, int minOrder = 0) {
    return {{"Id", id}, {"RamGroupKeyList", std::move(keys)}, {"Rank", rank}, {"MinOrder", minOrder}};
}

inline json Stage(const std::string& content, int oneTurnNo, int endNo = -1) {
    return {{"ElementGroupConfigKey", content}, {"OneTurnNo", oneTurnNo}, {"EndNo", endNo}};
}

inline json Layer(const std::string& type, json stages, int showGroupsNum = 1, float step = 10.0f,
                  float showNextOffset = 5.0f) {
    return {{"Type", type},
            {"ShowGroupsNum", showGroupsNum},
            {"GroupsStartPosition", {0, 0, 0}},
            {"GroupsDistanceVec", {step, 0, 0}},
            {"GlobalCfgElements", std::move(stages)},
            {"ShowNextOffset", showNextOffset}};
}

// A configuration read from its JSON, decoration names drawn, with its lookups.
struct Level {
    explicit Level(const json& value) {
        Config.Load(engine::FieldReader(value, "test level"));
        Config.Init();
        Lookup.emplace(Config);
    }
    Level(const Level&) = delete;

    LevelConfig Config;
    std::optional<LevelConfigIndex> Lookup;

    const LevelLayerGlobalConfig& LayerConfig(int index = 0) const {
        return Config.LayerCfgsList.at(static_cast<std::size_t>(index));
    }
};

// The JSON of a configuration from its lists; any left out is empty.
inline json Configuration(json sets, json choices, json elements, json contents, json layers) {
    return {{"MixGroupsParametesList", std::move(sets)},
            {"MixGroupsRadomGroupList", std::move(choices)},
            {"LevelLayerElementConfigList", std::move(elements)},
            {"LevelLayerElementGroupConfigList", std::move(contents)},
            {"LayerCfgsList", std::move(layers)}};
}

class LevelTest : public ::testing::Test {
protected:
    LevelTest() : m_world({.Generated = TestWorld::Root::Scratch}) {
        m_world.WriteGenerated(std::string(BlockPrefab) + ".json",
                               R"({"Name": "block", "Transform": {"Position": [0, 0, 0]}})");
        m_world.AttachGame();
        m_world.LoadRecords().FirstInitEnd();
        RunStateManager::Current().Init();
        SetTutorialFinished(false);
        DataBalance::Instance()->Config.CharacterPara5 = 0.0f;
    }

    static RunStateManager& Run() { return RunStateManager::Current(); }
    static void SetTutorialFinished(bool finished) {
        DataManager::Instance()->GetGameData()->HasFinishTutorial = finished;
    }
    static void SetSaveBlock(int from, int end) {
        CharacterConfig& characters = GameGlobalConfig::Instance()->GlobalCharacterConfig;
        characters.CharacterFromInUnitLevelNum = from;
        characters.CharacterEndInUnitLevelNum = end;
    }
    // A character can be shown and an unfound one is cached.
    static void SetUnfindedCharacterReady(bool ready) { Run().Character->UpdateCharacterCacheState(ready); }

    // Fixed pools of `count` blocks for each id, of the type.
    static PrefabPoolParameter Pool(std::string id, ObjectType type, int count, bool selfDestory = false) {
        return TestWorld::PoolParameter(std::move(id), type, BlockPrefab, count, false, selfDestory);
    }

    // A started pool manager in a scene with "PoolRoot", every pool built.
    PoolManager& Pools(std::vector<PrefabPoolParameter> parameters) {
        return m_world.StartPools(std::move(parameters));
    }

    static PrefabPool& PoolOf(ObjectType type, std::string_view id) {
        return *PoolManager::Instance()->GetSpawnPool(type)->GetPrefabPool(id);
    }
    static int Spawned(ObjectType type, std::string_view id) { return PoolOf(type, id).ActivityNumber(); }

    engine::World& World() { return m_world.World(); }
    void Step() { m_world.Step(); }

private:
    // The shipped content, with the block prefab in a scratch generated folder.
    TestWorld m_world;
};

} // namespace leveltest
