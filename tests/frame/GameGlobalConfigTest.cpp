// The global configuration asset: the shipped content loads with both switches off, a
// new game gets its own copy, and broken content stops with the file and the field.
#include "frame/config/GameGlobalConfig.h"

#include "engine/Engine.h"
#include "engine/assets/ContentError.h"
#include "frame/context/GameContext.h"
#include "support/TestWorld.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// A bare game on the shipped content.
std::unique_ptr<TestWorld> GameOnShippedContent() {
    // The returned pointer sets how long the game lives: the tests below end a game by letting it
    // leave scope. The context is attached here, so callers can ask for the configuration at once.
    auto world = std::make_unique<TestWorld>(
        TestWorld::Options{.Generated = TestWorld::Root::None, .FatalGuards = false});
    world->AttachContext();
    return world;
}

TEST(GameGlobalConfig, ShippedContentLoadsWithBothSwitchesOff) {
    const auto running = GameOnShippedContent();
    GameGlobalConfig* config = GameGlobalConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->GlobalGode);
    EXPECT_FALSE(config->BigTime);
    // Compares addresses, not contents: a second load with equal values would fail here.
    EXPECT_EQ(GameGlobalConfig::Instance(), config) << "the loaded asset is kept";
}

TEST(GameGlobalConfig, ChangesLastAsLongAsTheGameThatLoadedTheAsset) {
    const auto outer = GameOnShippedContent();
    // The outer game changes GlobalGode and the inner one changes BigTime. With a separate field
    // for each direction, a leak from outer to inner and one from inner to outer show up as
    // different failures.
    GameGlobalConfig::Instance()->GlobalGode = true;
    EXPECT_TRUE(GameGlobalConfig::Instance()->GlobalGode);
    {
        // While this game lives, Instance() answers for it; when the block ends, the outer game
        // must be the one answering again, with BigTime still false.
        const auto inner = GameOnShippedContent();
        EXPECT_FALSE(GameGlobalConfig::Instance()->GlobalGode) << "a new game loads its own asset";
        GameGlobalConfig::Instance()->BigTime = true;
    }
    EXPECT_FALSE(GameGlobalConfig::Instance()->BigTime) << "the outer game kept its own asset";
}

// The error that loading the asset stops with, over content holding `text` (none when null).
std::string LoadError(const char* text) {
    // Uses a scratch content root, so the broken asset is written there and not over the shipped
    // one.
    TestWorld world(
        {.Content = TestWorld::Root::Scratch, .Generated = TestWorld::Root::None, .FatalGuards = false});
    // A null `text` writes no file, which gives the missing-file case. An empty string would
    // instead write an empty file.
    if (text != nullptr) {
        world.WriteContent("DataConfig/Game Global Config.json", text);
    }
    world.AttachContext();
    try {
        GameGlobalConfig::Instance();
    } catch (const engine::ContentError& e) {
        // Other exception types pass through and fail the calling test, so a returned message did
        // come from a content error.
        return e.what();
    }
    // An empty result means the asset loaded. The callers search the result for text, so a broken
    // asset that is wrongly accepted fails their checks.
    return {};
}

// The shipped asset with one change made by `edit`.
std::string ShippedWith(const std::function<void(nlohmann::json&)>& edit) {
    // Starting from the shipped asset keeps each case one edit away from valid content, so the
    // field named in the error can be put down to that edit.
    std::ifstream in(std::filesystem::path(TAGALONG_CONTENT_DIR) / "DataConfig" / "Game Global Config.json");
    nlohmann::json asset = nlohmann::json::parse(in);
    edit(asset);
    return asset.dump();
}

TEST(GameGlobalConfig, BrokenContentStopsNamingTheFileAndTheField) {
    struct Case {
        std::function<void(nlohmann::json&)> Edit;
        const char* Named;
    };
    // The edits remove fields, change their kind or give them refused values. Writing 0 to
    // GlobalGode shows that a number does not pass for false. Named keeps its quotes, so 'Type'
    // cannot match inside a longer field name. Erasing index 9 needs at least ten buffs in the
    // shipped list, or the JSON library itself throws.
    const Case cases[] = {
        {[](nlohmann::json& a) { a.erase("GloablCameraConfig"); }, "'GloablCameraConfig'"},
        {[](nlohmann::json& a) { a["GlobalThemeConfig"] = nlohmann::json::array(); }, "'GlobalThemeConfig'"},
        {[](nlohmann::json& a) { a["GlobalGode"] = 0; }, "'GlobalGode'"},
        {[](nlohmann::json& a) { a.erase("BigTime"); }, "'BigTime'"},
        {[](nlohmann::json& a) { a["GloablCameraConfig"]["MaxChangeStep"] = 0; }, "'MaxChangeStep'"},
        {[](nlohmann::json& a) { a["GloablCameraConfig"]["UnitChangeFrames"] = 0; }, "'UnitChangeFrames'"},
        {[](nlohmann::json& a) { a["GlobalCharacterConfig"]["QueueMaxSize"] = 1; }, "'QueueMaxSize'"},
        {[](nlohmann::json& a) { a["GlobalCharacterConfig"]["StateCacheMaxNumber"] = 3; },
         "'StateCacheMaxNumber'"},
        {[](nlohmann::json& a) { a["GlobalCharacterConfig"]["BaseScale"] = 0.0; }, "'BaseScale'"},
        {[](nlohmann::json& a) {
             a["GlobalCharacterConfig"]["BuffConfig"]["BuffList"][3]["Type"] = "BigBuff";
         },
         "'Type'"},
        {[](nlohmann::json& a) { a["GlobalCharacterConfig"]["BuffConfig"]["BuffList"].erase(9); },
         "'BuffList'"},
        {[](nlohmann::json& a) {
             a["GlobalCharacterConfig"]["BuffConfig"]["BuffList"][0]["KeepTime"] = -1.0;
         },
         "'KeepTime'"},
        {[](nlohmann::json& a) {
             a["GlobalCharacterConfig"]["ControllerParameters"]["SpeedUpEndDistance"] = 100;
         },
         "'SpeedUpEndDistance'"},
        {[](nlohmann::json& a) { a["GlobalInputConfig"]["XInputUnit"] = 0.0; }, "'XInputUnit'"},
    };
    EXPECT_NE(LoadError(nullptr).find("file is missing"), std::string::npos);
    for (const Case& c : cases) {
        const std::string text = ShippedWith(c.Edit);
        const std::string message = LoadError(text.c_str());
        // The message gives the path with its content/ prefix, although LoadError writes the file
        // by a path without it.
        EXPECT_NE(message.find("content/DataConfig/Game Global Config.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.Named), std::string::npos) << message;
    }
}

} // namespace
