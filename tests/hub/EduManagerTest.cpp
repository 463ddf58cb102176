// The hub scene's driver on the booted game: a returning player's first hub waits for the
// start-up splash to end its animation, loads its islands, and the splash leaves the hub on
// screen.
#include "hub/EduManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "frame/context/GameContext.h"
#include "game/StateManager.h"
#include "support/GameHarness.h"
#include "ui/UiManager.h"
#include "ui/UiStateManager.h"

#include <gtest/gtest.h>

namespace {

TEST(EduManager, AReturningPlayersHubLoadsAfterTheSplashAndTheSplashLeaves) {
    GameHarness game({.TutorialFinished = true});
    game.FinishStartUp();
    game.Step();
    ASSERT_EQ(StateManager::Instance()->CurSceneType, SceneType::EduScene);
    const UiLayer* splash = UiManager::Instance()->GetLayer(UiLayerType::AppLoadingLayer);
    const UiStateManager& screens = GameContext::Current().Get<UiStateManager>();
    ASSERT_FALSE(screens.HasFinishShowFirstLoading);
    EXPECT_TRUE(splash->IsShow()) << "the first hub waits for the splash's animation";

    int animationEnd = -1;
    int frame = 0;
    for (; frame < 600 && splash->IsShow(); ++frame) {
        game.Step();
        if (animationEnd < 0 && screens.HasFinishShowFirstLoading) {
            animationEnd = frame;
        }
    }
    ASSERT_GE(animationEnd, 0) << "the splash never ended its animation";
    EXPECT_FALSE(splash->IsShow()) << "the splash still covers the hub";
    EXPECT_FALSE(splash->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(StateManager::Instance()->FinishLoding);
    const EduManager* hub = game.World().FindObjectOfType<EduManager>();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->NeedUpdate);
    // One frame for the check, one per island and slot, one for the party island, one to end.
    int loadingFrames = 3;
    for (const IslandConfig& island : hub->Config.IslandConfigList) {
        loadingFrames += 1 + island.CharacterParent->ChildCount();
    }
    EXPECT_LE(frame - animationEnd, loadingFrames + 3)
        << "the hub loads and the splash leaves within frames of its end";
}

} // namespace
