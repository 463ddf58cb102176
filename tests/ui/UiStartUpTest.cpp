// The screens through the real boot on the shipped content: the twenty layer roots in
// the start-up scene, built one per frame at start-up, only the splash shown when
// start-up ends, and the screens kept over the first scene load.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UiCamera.h"
#include "engine/widgets/Widget.h"
#include "game/TimeManager.h"
#include "support/GameHarness.h"
#include "support/StartUpFrames.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int LayerCount = UiManager::LayerCount;

// The types whose roots are switched on, in type order.
std::vector<int> ActiveRoots() {
    std::vector<int> active;
    for (const UiLayerConfig& config : UiManager::Instance()->Config.LayerList) {
        const engine::GameObject* root = UiManager::Instance()->GetGameObject()->FindChild(config.LayerPath);
        if (root && root->ActiveSelf()) {
            active.push_back(static_cast<int>(config.Type));
        }
    }
    return active;
}

std::vector<int> ShownLayers() {
    std::vector<int> shown;
    for (int type = 0; type < LayerCount; ++type) {
        if (UiManager::Instance()->GetLayer(static_cast<UiLayerType>(type))->IsShow()) {
            shown.push_back(type);
        }
    }
    return shown;
}

TEST(UiContent, EveryLayerHasItsRootUnderTheUiRootOffButTheSplash) {
    GameHarness game;
    UiManager* manager = UiManager::Instance();
    const std::vector<UiLayerConfig>& list = manager->Config.LayerList;
    ASSERT_EQ(list.size(), static_cast<std::size_t>(LayerCount));
    const engine::GameObject* uiRoot = manager->GetGameObject()->FindChild("UI Root");
    ASSERT_NE(uiRoot, nullptr);
    for (const UiLayerConfig& config : list) {
        const engine::GameObject* root = manager->GetGameObject()->FindChild(config.LayerPath);
        ASSERT_NE(root, nullptr) << config.LayerPath;
        EXPECT_EQ(root->GetTransform().Parent(), &uiRoot->GetTransform()) << config.LayerPath;
        EXPECT_NE(root->GetComponent<engine::Panel>(), nullptr) << config.LayerPath;
        const bool splash = config.Type == UiLayerType::AppLoadingLayer;
        EXPECT_EQ(root->ActiveSelf(), splash) << config.LayerPath;
    }
    const engine::GameObject* popBg = manager->GetGameObject()->FindChild("UI Root/PopBgLayer");
    ASSERT_NE(popBg, nullptr);
    EXPECT_NE(popBg->GetComponent<engine::Widget>(), nullptr) << "the dim background draws";
    const engine::GameObject* camera = game.World().FindWithTag("UICamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetComponent<engine::UiCamera>(), nullptr);
}

TEST(UiStartUp, LayersAreBuiltOnePerFrameAndOnlyTheSplashIsShownAtTheEnd) {
    GameHarness game;
    const int cache = TextureCacheLoadingFrames();
    const int layers = UiLayerBuildingFrames();
    ASSERT_EQ(layers, LayerCount);
    const int endFrame = 21 + cache + layers;
    UiManager* manager = UiManager::Instance();
    while (static_cast<int>(engine::Time::Frame()) < endFrame - 1) {
        game.Step();
        ASSERT_FALSE(manager->IsInit()) << "frame " << engine::Time::Frame();
        ASSERT_EQ(ActiveRoots(), std::vector<int>{0}) << "frame " << engine::Time::Frame();
    }
    game.Step();
    ASSERT_EQ(static_cast<int>(engine::Time::Frame()), endFrame);
    ASSERT_TRUE(manager->IsInit());
    EXPECT_EQ(ShownLayers(), std::vector<int>{0});
    EXPECT_EQ(ActiveRoots(), std::vector<int>{0});
    EXPECT_EQ(manager->UICamera, &game.World().FindWithTag("UICamera")->GetTransform());
    EXPECT_FALSE(TimeManager::Instance()->FirstInitFinish);

    // The next frame requests the first scene; the screens outlive its load.
    game.Step(2);
    EXPECT_EQ(game.World().ActiveScene().Name(), "TutorialScene");
    EXPECT_EQ(UiManager::Instance(), manager);
    EXPECT_EQ(ShownLayers(), std::vector<int>{0});
    EXPECT_EQ(ActiveRoots(), std::vector<int>{0});

    // The loading screen covers the scene's start and the splash goes, as the scene
    // controllers ask.
    manager->ShowLayer(UiLayerType::LoadingLayer);
    manager->HideLayer(UiLayerType::AppLoadingLayer);
    game.Step();
    EXPECT_EQ(ShownLayers(), std::vector<int>{1});
    EXPECT_EQ(ActiveRoots(), std::vector<int>{1});
}

} // namespace
