// The light map demo script on the booted game: its "show" and "hide" buttons, tapped
// through the UI camera like a player's finger, give the render settings the script's
// light maps in their order, once however often "show" is tapped, or take every light map
// away, also those the script did not bring; waking alone changes nothing.
#include "frame/dev/LightMapTest.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "support/GameHarness.h"
#include "support/ScreenTaps.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

struct SwitchCase {
    const char* Name;
    std::vector<std::string> Taps;
    // Whether the script's two light maps are what the settings hold after the taps;
    // otherwise the light maps there before the script woke.
    bool ShowsTheScripts;
    bool NoneLeft;
};

class LightMapTestScript : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(LightMapTestScript, ItsButtonsSwitchTheLightMaps) {
    const SwitchCase& c = GetParam();
    GameHarness game;
    game.FinishStartUp();
    engine::RenderSettings& settings = game.Engine().GetRenderSettings();
    const auto before = std::make_shared<engine::Texture>(1, 1);
    settings.Lightmaps = {{before}};
    const std::vector<std::shared_ptr<engine::Texture>> textures{std::make_shared<engine::Texture>(2, 2),
                                                                 std::make_shared<engine::Texture>(4, 4)};
    engine::GameObject* object = game.World().CreateGameObject("LightMaps");
    object->SetActive(false);
    object->AddComponent<LightMapTest>()->Textures = textures;
    object->SetActive(true);
    game.Step();
    for (const std::string& button : c.Taps) {
        ASSERT_TRUE(TapButton(game.Engine(), button)) << "no \"" << button << "\" button to tap";
    }

    std::vector<std::shared_ptr<engine::Texture>> held;
    for (const engine::LightmapData& lightmap : settings.Lightmaps) {
        held.push_back(lightmap.LightmapColor);
    }
    if (c.NoneLeft) {
        EXPECT_TRUE(held.empty());
    } else if (c.ShowsTheScripts) {
        EXPECT_EQ(held, textures);
    } else {
        EXPECT_EQ(held, std::vector<std::shared_ptr<engine::Texture>>{before});
    }
}

INSTANTIATE_TEST_SUITE_P(Taps, LightMapTestScript,
                         ::testing::Values(SwitchCase{"WakingAlone", {}, false, false},
                                           SwitchCase{"Show", {"show"}, true, false},
                                           SwitchCase{"ShowTwice", {"show", "show"}, true, false},
                                           SwitchCase{"HideRemovesEveryLightMap", {"hide"}, false, true},
                                           SwitchCase{"ShowThenHide", {"show", "hide"}, false, true},
                                           SwitchCase{"HideThenShow", {"hide", "show"}, true, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Taken away with its object, the script takes its buttons with it, so no tap reaches a
// script that is gone.
TEST(LightMapTestScriptGone, TakesItsButtonsWithIt) {
    GameHarness game;
    game.FinishStartUp();
    engine::GameObject* object = game.World().CreateGameObject("LightMaps");
    object->AddComponent<LightMapTest>();
    game.Step();
    ASSERT_TRUE(ButtonPoint(game.Engine(), "show"));
    game.World().Destroy(object);
    game.Step();
    EXPECT_FALSE(ButtonPoint(game.Engine(), "show"));
    EXPECT_FALSE(ButtonPoint(game.Engine(), "hide"));
}

} // namespace
