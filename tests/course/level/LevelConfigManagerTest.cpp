// The level configuration manager: reads its record inline or from a generated asset,
// checks it against the scene's pools when it starts, indexes it, and keeps the drawn
// decoration names over a replay.
#include "course/level/LevelConfigManager.h"

#include "course/level/LevelClasses.h"
#include "course/level/LevelConfigFixture.h"
#include "engine/EngineFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "frame/context/GameContext.h"
#include "pools/PoolManager.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using levelconfigtest::json;

// Puts a LevelConfigManager into a test world as a scene component and takes it through load,
// start and restart. SetUp hands the level classes to the context, and Manager creates the object
// and loads its record but does not start it. A test then steps the world or calls Start itself,
// and after that the lookups and drawn names can be read. Failures are judged by their text as
// well as their type, because the text has to lead to the wrong record.
class LevelConfigManagerTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Test().AttachContext({RegisterLevelClasses});
    }

    LevelConfigManager& Manager(const json& fields) {
        auto* manager = World().CreateGameObject("LevelConfigManager")->AddComponent<LevelConfigManager>();
        // The second argument is the place name that error texts carry; the pool test below
        // expects it back with '.Config' appended for an inline record.
        manager->Load(engine::FieldReader(fields, "Scenes/RunScene.json object 'LevelConfigManager'"));
        return *manager;
    }
};

TEST_F(LevelConfigManagerTest, StartIndexesEveryRecordAndDrawsTheNamesOnce) {
    json config = levelconfigtest::ValidLevelConfig();
    config["MixGroupsParametesList"][0]["GroupsList"][1]["Groups"][0]["ContainObjects"] = {"tree"};
    LevelConfigManager& manager = Manager({{"Config", config}});
    // The first step starts the component. This world holds no PoolManager, so the start has to
    // succeed without pools to compare with.
    Step();
    LevelConfig& c = manager.Config;
    EXPECT_EQ(manager.MixGroupsDic.size(), c.MixGroupsParametesList.size());
    EXPECT_EQ(manager.MixGroupsRadomGroupDic.size(), c.MixGroupsRadomGroupList.size());
    EXPECT_EQ(manager.LevelLayerElementConfigDic.size(), c.LevelLayerElementConfigList.size());
    EXPECT_EQ(manager.LevelLayerElementGroupConfigDic.size(), c.LevelLayerElementGroupConfigList.size());
    // Addresses are compared, not contents: a lookup returns the element inside manager.Config
    // itself, so those lists must stay in place while such a pointer is in use.
    EXPECT_EQ(manager.FindMixGroups("egg"), &c.MixGroupsParametesList[1]);
    EXPECT_EQ(manager.FindMixGroupsRadomGroup("20000"), &c.MixGroupsRadomGroupList[7]);
    EXPECT_EQ(manager.FindLevelLayerElementConfig("decor"), &c.LevelLayerElementConfigList[2]);
    EXPECT_EQ(manager.FindLevelLayerElementGroupConfig("land"), &c.LevelLayerElementGroupConfigList[1]);
    EXPECT_EQ(manager.FindLayerConfig(LevelLayerType::Cloud), &c.LayerCfgsList[6]);
    EXPECT_EQ(manager.FindMixGroups("none"), nullptr);
    // "0" is the id of a group set, not of a choice set; each kind of record has its own id space.
    EXPECT_EQ(manager.FindMixGroupsRadomGroup("0"), nullptr);
    EXPECT_EQ(manager.FindLevelLayerElementConfig(""), nullptr);
    EXPECT_EQ(manager.FindLevelLayerElementGroupConfig("mix_top"), nullptr);
    EXPECT_EQ(LevelConfigManager::Instance(), &manager);

    std::string& tree = c.MixGroupsParametesList[0].GroupsList[1].Groups[0].ContainObjects[0];
    EXPECT_TRUE(tree.starts_with("tree_")) << tree;
    // A copy is needed because `tree` is a reference into the configuration and would follow any
    // change that Restart made.
    const std::string drawn = tree;
    manager.Restart();
    EXPECT_EQ(tree, drawn);
}

TEST_F(LevelConfigManagerTest, StartChecksTheConfigurationAgainstTheScenePools) {
    auto* pools = World().CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    pools->Config = levelconfigtest::ValidPools();
    // Takes out the second pool, which leaves 'rockS' without an Obstacle pool while the level
    // still names it.
    pools->Config.AllPrefabPoolParameters.erase(pools->Config.AllPrefabPoolParameters.begin() + 1);
    LevelConfigManager& manager = Manager({{"Config", levelconfigtest::ValidLevelConfig()}});
    try {
        manager.Start();
        ADD_FAILURE() << "started";
    } catch (const engine::ContentError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Scenes/RunScene.json object 'LevelConfigManager'.Config: group set '0'"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("names 'rockS', which is no Obstacle pool"), std::string::npos) << message;
    }
    // The check comes before the indexing, so a refused start leaves the lookup empty.
    EXPECT_TRUE(manager.MixGroupsDic.empty());
}

TEST_F(LevelConfigManagerTest, ConfigMayNameAGeneratedAsset) {
    WriteContent("Level/Test.json", levelconfigtest::ValidLevelConfig().dump());
    // A string in place of the record is taken as an asset name without its extension:
    // "Level/Test" resolves to content/Level/Test.json.
    LevelConfigManager& manager = Manager({{"Config", "Level/Test"}});
    EXPECT_EQ(manager.Source(), "content/Level/Test.json");
    EXPECT_EQ(manager.Config.LayerCfgsList.size(), 11u);

    auto* other = World().CreateGameObject("Other")->AddComponent<LevelConfigManager>();
    const json missing = {{"Config", "Level/Missing"}};
    EXPECT_THROW(
        {
            try {
                other->Load(engine::FieldReader(missing, "scene"));
            } catch (const engine::ContentError& e) {
                EXPECT_NE(std::string(e.what()).find("names a missing level configuration 'Level/Missing'"),
                          std::string::npos)
                    << e.what();
                // The inner catch looks at the text; without the rethrow EXPECT_THROW would see no
                // exception and fail.
                throw;
            }
        },
        engine::ContentError);
}

} // namespace
