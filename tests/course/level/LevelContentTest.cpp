// The shipped level configurations: the run's and the tutorial's generated files pass every
// rule against the pools of the scene that names them, and the save-group units fit.
#include "course/level/LevelConfig.h"
#include "course/level/LevelConfigCheck.h"
#include "engine/Engine.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "frame/config/GameGlobalConfig.h"
#include "pools/PoolConfig.h"
#include "support/BareGame.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const nlohmann::json* ComponentOf(const nlohmann::json& objects, const std::string& type) {
    for (const nlohmann::json& object : objects) {
        if (const auto components = object.find("Components"); components != object.end()) {
            for (const nlohmann::json& component : *components) {
                if (component.value("Type", "") == type) {
                    return &component;
                }
            }
        }
        if (const auto children = object.find("Children"); children != object.end()) {
            if (const nlohmann::json* found = ComponentOf(*children, type)) {
                return found;
            }
        }
    }
    return nullptr;
}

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
    const nlohmann::json* levels = ComponentOf(scene.at("Objects"), "LevelConfigManager");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->at("Config"), asset);
    const nlohmann::json* poolManager = ComponentOf(scene.at("Objects"), "PoolManager");
    ASSERT_NE(poolManager, nullptr);

    PoolConfig pools;
    pools.Load(engine::FieldReader(poolManager->at("Config"), scenePath));
    LevelConfig config;
    const std::string file = engine::Resources::DisplayName(asset);
    config.Load(engine::FieldReader(resources.LoadJson(asset), file));
    try {
        LevelConfigCheck::Check(config, file, &pools);
    } catch (const engine::ContentError& e) {
        ADD_FAILURE() << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevels,
                         ::testing::Values(SceneLevel{"RunScene", "Level/LevelConfig"},
                                           SceneLevel{"TutorialScene", "Level/TutorialLevelConfig"}));

TEST(ShippedLevelUnits, SaveGroupUnitsFit) {
    BareGame game;
    const CharacterConfig& characters = GameGlobalConfig::Instance()->GlobalCharacterConfig;
    EXPECT_NO_THROW(LevelConfigCheck::CheckCharacterUnits(characters.CharacterFromInUnitLevelNum,
                                                          characters.CharacterEndInUnitLevelNum,
                                                          std::string(GameGlobalConfig::AssetPath)));
}

} // namespace
