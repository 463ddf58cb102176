// The shipped level configurations: the run's and the tutorial's generated files pass every
// rule against the pools of the scene that names them, both scenes hold every pool of the
// pool plan as the plan sizes it, and the save-group units fit.
#include "course/level/LevelConfig.h"
#include "course/level/LevelConfigCheck.h"
#include "engine/Engine.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "frame/config/GameGlobalConfig.h"
#include "levels/LevelBuilder.h"
#include "levels/PoolPlan.h"
#include "pools/PoolConfig.h"
#include "support/BareGame.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// Checks the generated level content against the scenes that use it, working on the scene JSON
// without loading a scene. Each scene and asset pair runs through two tests: one loads the scene's
// pools and the level it names and applies the configuration rules to both, the other compares
// those pools with a freshly built pool plan. A separate test covers the global save-group
// numbers, which belong to no scene.
struct SceneLevel {
    const char* Scene;
    const char* Asset;
};

class ShippedLevels : public ::testing::TestWithParam<SceneLevel> {};

TEST_P(ShippedLevels, PassEveryRuleAgainstTheScenePools) {
    BareGame game;
    engine::Resources& resources = game.Engine().GetResources();
    const std::string scenePath = std::string("Scenes/") + GetParam().Scene;
    const char* asset = GetParam().Asset;
    const nlohmann::json& scene = resources.LoadJson(scenePath);
    const nlohmann::json* levels = TestWorld::ComponentIn(scene.at("Objects"), "LevelConfigManager");
    ASSERT_NE(levels, nullptr);
    // Ties the pair to the scene: the file checked below must be the one the scene really names.
    EXPECT_EQ(levels->at("Config"), asset);
    const nlohmann::json* poolManager = TestWorld::ComponentIn(scene.at("Objects"), "PoolManager");
    ASSERT_NE(poolManager, nullptr);

    PoolConfig pools;
    // Pool errors carry the scene's path because the pools are written inline there, while level
    // errors carry the asset's file name.
    pools.Load(engine::FieldReader(poolManager->at("Config"), scenePath));
    LevelConfig config;
    const std::string file = engine::Resources::DisplayName(asset);
    config.Load(engine::FieldReader(resources.LoadJson(asset), file));
    try {
        LevelConfigCheck::Check(config, file, &pools);
    } catch (const engine::ContentError& e) {
        // Reports the text of the broken rule as the failure.
        ADD_FAILURE() << e.what();
    }
}

// The scenes' pools are pasted from `tagalong_levels --pools`; a level change that shows
// more must be pasted again.
TEST_P(ShippedLevels, HoldThePoolPlan) {
    BareGame game;
    engine::Resources& resources = game.Engine().GetResources();
    const std::string scenePath = std::string("Scenes/") + GetParam().Scene;
    const nlohmann::json* poolManager =
        TestWorld::ComponentIn(resources.LoadJson(scenePath).at("Objects"), "PoolManager");
    ASSERT_NE(poolManager, nullptr);
    const nlohmann::json& scenePools = poolManager->at("Config").at("AllPrefabPoolParameters");
    // The plan does not depend on the parameter, so the tutorial scene has to hold the same pools
    // as the run scene.
    const nlohmann::json plan = levels::BuildPoolConfig(levels::BuildLevelConfig());
    for (const nlohmann::json& planned : plan.at("AllPrefabPoolParameters")) {
        SCOPED_TRACE(planned.at("Id").get<std::string>());
        const auto held = std::find_if(scenePools.begin(), scenePools.end(), [&](const nlohmann::json& pool) {
            // Id and type must both match; a pool with the right id under another type does not
            // count.
            return pool.at("Id") == planned.at("Id") && pool.at("BelongType") == planned.at("BelongType");
        });
        // Has to stop the test, since `held` is dereferenced next.
        ASSERT_NE(held, scenePools.end());
        // A scene may hold more copies than planned but not fewer; the fields below must match
        // exactly.
        EXPECT_GE(held->at("ContainNumber").get<int>(), planned.at("ContainNumber").get<int>());
        for (const char* field : {"ContainPrefab", "SelfDestory", "AutoEnsureNumber"}) {
            // A field absent from the scene reads as null and shows up as a mismatch instead of
            // throwing.
            EXPECT_EQ(held->value(field, nlohmann::json()), planned.at(field)) << field;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevels,
                         ::testing::Values(SceneLevel{"RunScene", "Level/LevelConfig"},
                                           SceneLevel{"TutorialScene", "Level/TutorialLevelConfig"}));

TEST(ShippedLevelUnits, SaveGroupUnitsFit) {
    // Constructed first so that the global configuration is there when Instance is asked for it.
    BareGame game;
    const CharacterConfig& characters = GameGlobalConfig::Instance()->GlobalCharacterConfig;
    EXPECT_NO_THROW(LevelConfigCheck::CheckCharacterUnits(characters.CharacterFromInUnitLevelNum,
                                                          characters.CharacterEndInUnitLevelNum,
                                                          std::string(GameGlobalConfig::AssetPath)));
}

} // namespace
