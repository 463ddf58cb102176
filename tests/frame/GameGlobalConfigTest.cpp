// The global configuration asset: the shipped content loads with both switches off, a
// new game gets its own copy, and broken content stops with the file and the field.
#include "frame/config/GameGlobalConfig.h"

#include "engine/Engine.h"
#include "engine/assets/ContentError.h"
#include "frame/context/GameContext.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

std::unique_ptr<engine::Engine> EngineOnShippedContent(const TempDir& data) {
    engine::EngineSettings settings;
    settings.ContentRoot = TAGALONG_CONTENT_DIR;
    settings.DataPath = data.Path();
    auto engine = std::make_unique<engine::Engine>(std::move(settings));
    GameContext::AttachTo(*engine);
    return engine;
}

TEST(GameGlobalConfig, ShippedContentLoadsWithBothSwitchesOff) {
    TempDir data;
    const auto running = EngineOnShippedContent(data);
    GameGlobalConfig* config = GameGlobalConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->GlobalGode);
    EXPECT_FALSE(config->BigTime);
    EXPECT_EQ(GameGlobalConfig::Instance(), config) << "the loaded asset is kept";
}

TEST(GameGlobalConfig, ChangesLastAsLongAsTheGameThatLoadedTheAsset) {
    TempDir data;
    const auto outer = EngineOnShippedContent(data);
    GameGlobalConfig::Instance()->GlobalGode = true;
    EXPECT_TRUE(GameGlobalConfig::Instance()->GlobalGode);
    {
        TempDir innerData;
        const auto inner = EngineOnShippedContent(innerData);
        EXPECT_FALSE(GameGlobalConfig::Instance()->GlobalGode) << "a new game loads its own asset";
        GameGlobalConfig::Instance()->BigTime = true;
    }
    EXPECT_FALSE(GameGlobalConfig::Instance()->BigTime) << "the outer game kept its own asset";
}

// The error that loading the asset stops with, over content holding `text` (none when null).
std::string LoadError(const char* text) {
    TempDir root;
    if (text != nullptr) {
        std::filesystem::create_directories(root.Path() / "DataConfig");
        std::ofstream(root.Path() / "DataConfig" / "Game Global Config.json") << text;
    }
    engine::EngineSettings settings;
    settings.ContentRoot = root.Path();
    settings.DataPath = root.Path();
    engine::Engine running(std::move(settings));
    GameContext::AttachTo(running);
    try {
        GameGlobalConfig::Instance();
    } catch (const engine::ContentError& e) {
        return e.what();
    }
    return {};
}

TEST(GameGlobalConfig, BrokenContentStopsNamingTheFileAndTheField) {
    struct Case {
        const char* Text;
        const char* Named;
    };
    const Case cases[] = {
        {nullptr, "file is missing"},
        {R"({"GlobalCharacterConfig": {}, "GlobalInputConfig": {}, "GlobalThemeConfig": {},
             "GlobalMissionConfig": {"MaxActivityNumber": 3, "MaxRankNumber": 5, "MissionShowDegree": false, "StartMissionIdList": [0, 1, 2]}, "GlobalGode": false, "BigTime": false})",
         "'GloablCameraConfig'"},
        {R"({"GloablCameraConfig": {}, "GlobalCharacterConfig": {}, "GlobalInputConfig": {},
             "GlobalThemeConfig": [], "GlobalMissionConfig": {"MaxActivityNumber": 3, "MaxRankNumber": 5, "MissionShowDegree": false, "StartMissionIdList": [0, 1, 2]}, "GlobalGode": false, "BigTime": false})",
         "'GlobalThemeConfig'"},
        {R"({"GloablCameraConfig": {}, "GlobalCharacterConfig": {}, "GlobalInputConfig": {},
             "GlobalThemeConfig": {}, "GlobalMissionConfig": {"MaxActivityNumber": 3, "MaxRankNumber": 5, "MissionShowDegree": false, "StartMissionIdList": [0, 1, 2]}, "GlobalGode": 0, "BigTime": false})",
         "'GlobalGode'"},
        {R"({"GloablCameraConfig": {}, "GlobalCharacterConfig": {}, "GlobalInputConfig": {},
             "GlobalThemeConfig": {}, "GlobalMissionConfig": {"MaxActivityNumber": 3, "MaxRankNumber": 5, "MissionShowDegree": false, "StartMissionIdList": [0, 1, 2]}, "GlobalGode": false})",
         "'BigTime'"},
    };
    for (const Case& c : cases) {
        const std::string message = LoadError(c.Text);
        EXPECT_NE(message.find("content/DataConfig/Game Global Config.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.Named), std::string::npos) << message;
    }
}

} // namespace
