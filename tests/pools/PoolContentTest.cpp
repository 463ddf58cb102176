// The pools of the shipped run and tutorial scenes: "PoolRoot" is there and every
// configured template exists and builds; and the configuration refuses entries the
// pools cannot build, naming the field.
#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "pools/PoolConfig.h"
#include "pools/PoolManager.h"
#include "pools/SpawnPool.h"
#include "support/BareGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Runs the pools against the content the game loads, and the pool configuration against hand-made
// JSON. The scene test loads a scene, switches off the object that would start the pools, calls
// AddNextPrefabPool until it reports done, and compares each pool with the parameter it came from.
// The table test builds no pools: it feeds PoolConfig::Load one array of entries at a time and
// looks at whether it throws and what the message holds. Each test makes its own BareGame, while
// the log is reached through static calls, so the scene test clears it first.
class ScenePools : public ::testing::TestWithParam<const char*> {};

TEST_P(ScenePools, HavePoolRootAndEveryTemplateBuilds) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    BareGame game;
    engine::World& world = game.Engine().GetWorld();
    game.Test().LoadScene(GetParam());
    // The scene's driver would build the pools itself; here the test builds them.
    if (engine::GameObject* driver = world.Find("MainManager")) {
        // This has to happen before the Step below: an active driver could build pools in that
        // frame, and the count of calls further down assumes that none are built yet.
        driver->SetActive(false);
    }
    game.Engine().Step();
    ASSERT_NE(world.Find("PoolRoot"), nullptr);
    PoolManager* manager = world.FindObjectOfType<PoolManager>();
    ASSERT_NE(manager, nullptr);
    const auto& parameters = manager->Config.AllPrefabPoolParameters;
    EXPECT_FALSE(parameters.empty());

    // Checked ahead of the building, and with EXPECT, so one run lists every missing template by
    // its path.
    for (const PrefabPoolParameter& p : parameters) {
        EXPECT_TRUE(game.Engine().GetResources().Exists(p.ContainPrefab)) << p.ContainPrefab;
    }
    // Counts the calls that returned false. With three parameters, three calls build a pool each
    // and return false, and the fourth returns true and leaves the loop with calls at 3.
    int calls = 0;
    while (!manager->AddNextPrefabPool()) {
        ++calls;
        // The bound turns a manager that does not report done into a failure instead of an endless
        // loop.
        ASSERT_LE(calls, static_cast<int>(parameters.size()))
            << "the pools were still building after a call a pool";
    }
    EXPECT_EQ(calls, static_cast<int>(parameters.size()));
    for (const PrefabPoolParameter& p : parameters) {
        SCOPED_TRACE(p.Id);
        const SpawnPool* spawnPool = manager->GetSpawnPool(p.BelongType);
        ASSERT_NE(spawnPool, nullptr);
        const PrefabPool* pool = spawnPool->GetPrefabPool(p.Id);
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->ContainNumber(), p.ContainNumber);
        // AutoEnsureNumber decides which container holds the copies. The other one stays empty, so
        // picking it would make the loop below pass without checking a copy.
        const auto elements = p.AutoEnsureNumber ? pool->ElementList() : pool->ElementArray();
        for (const auto& element : elements) {
            ASSERT_NE(element->CacheObj.Get(), nullptr);
            EXPECT_EQ(element->CacheObj->Name(), p.Id);
        }
    }
    game.Engine().Step();
    // The log was cleared before the game was created, so a line written while loading, building
    // or running either frame fails the test here.
    for (const engine::LogLine& line : engine::Log::Lines()) {
        ADD_FAILURE() << "logged: " << line.Text;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ScenePools, ::testing::Values("RunScene", "TutorialScene"));

TEST(PoolConfigLoad, RefusesEntriesThePoolsCannotBuild) {
    struct Case {
        const char* What;
        nlohmann::json Entries;
        const char* Message; // empty: loads
    };
    const nlohmann::json good = {{"Id", "hit"},
                                 {"BelongType", "Effect"},
                                 {"ContainPrefab", "Prefab/Effect/eatCoinEffect"},
                                 {"ContainNumber", 2}};
    // Changes one field in a copy of the good entry, so a refusal can be put down to that field
    // alone.
    const auto with = [&good](const char* key, nlohmann::json value) {
        nlohmann::json entry = good;
        entry[key] = std::move(value);
        return entry;
    };
    // The number in brackets is the entry's zero-based place in the array: with a good entry at 0,
    // the negative count is reported at [1]. An Id has to be unique within its BelongType, so
    // 'hit' loads as both Effect and Item, but is refused when Effect has it twice, at the later
    // entry.
    const Case cases[] = {
        {"one good entry", {good}, ""},
        {"the same Id in two types", {good, with("BelongType", "Item")}, ""},
        {"an empty pool", {with("ContainNumber", 0)}, ""},
        {"a missing prefab",
         {with("ContainPrefab", "Prefab/Effect/none")},
         "[0]: field 'ContainPrefab' names a missing prefab 'Prefab/Effect/none'"},
        {"a path out of the content",
         {with("ContainPrefab", "../Prefab/Effect/eatCoinEffect")},
         "[0]: field 'ContainPrefab' must be a path inside the content folder"},
        {"a negative count",
         {good, with("ContainNumber", -1)},
         "[1]: field 'ContainNumber' must not be negative"},
        {"the same Id twice in a type",
         {good, with("ContainNumber", 1)},
         "[1]: field 'Id' repeats 'hit', the Id of an earlier pool of the same type"},
        {"an unknown type",
         {with("BelongType", "Weather")},
         "[0]: field 'BelongType' names an unknown value"},
        {"no Id", {with("Id", "")}, "[0]: field 'Id' must not be empty"},
    };
    BareGame game;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const nlohmann::json fields = {{"AllPrefabPoolParameters", c.Entries}};
        // A new config for each case keeps the size check below from counting entries of an
        // earlier one.
        PoolConfig config;
        const auto load = [&] { config.Load(engine::FieldReader(fields, "content/Scenes/RunScene.json")); };
        if (std::string(c.Message).empty()) {
            EXPECT_NO_THROW(load());
            EXPECT_EQ(config.AllPrefabPoolParameters.size(), c.Entries.size());
            continue;
        }
        // Caught by hand because the text matters too: the message must contain both the source
        // name given to FieldReader and the expected field text.
        try {
            load();
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("content/Scenes/RunScene.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.Message), std::string::npos) << message;
        }
    }
}

} // namespace
