// A returning player whose tutorial is done starts the game: the splash ends, the hub builds
// its islands and party island frame by frame, the hub tutorial's first view is chosen and
// the hub runs; Escape on the keyboard is the back key there.
#include "engine/core/World.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "game/StateManager.h"
#include "hub/EduManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

constexpr int HubFrameLimit = 600;

struct BackKeyCount {
    int Presses = 0;
    void On() { ++Presses; }
};

TEST(HubOpening, AFinishedTutorialOpensTheHubWhichLoadsRunsAndHearsEscape) {
    GameHarness game({.TutorialFinished = true});
    game.FinishStartUp();
    ASSERT_EQ(StateManager::Instance()->CurSceneType, SceneType::EduScene);
    int frame = 0;
    const EduManager* hub = nullptr;
    for (; frame < HubFrameLimit; ++frame) {
        game.Step();
        hub = EduManager::Find();
        if (hub && hub->NeedUpdate) {
            break;
        }
    }
    ASSERT_NE(hub, nullptr) << "the hub scene has no driver";
    ASSERT_TRUE(hub->NeedUpdate) << "the hub did not finish loading in " << HubFrameLimit << " frames";
    EXPECT_TRUE(StateManager::Instance()->FinishLoding);
    EXPECT_EQ(hub->Islands().size(), hub->Config.IslandConfigList.size());
    EXPECT_NE(hub->Party(), nullptr);
    EXPECT_EQ(GameContext::Current().Get<EduStateManager>().State, EduState::TutorialLevel0)
        << "the first hub visit is the hub's tutorial";

    BackKeyCount back;
    GameContext::Current().Bus().AddEventHandler(MessageType::OnClickAndroidBackButton,
                                                 EventHandler::Of<&BackKeyCount::On>(&back));
    auto& device = dynamic_cast<engine::HeadlessBackend&>(game.Engine().Device());
    device.QueueKey(engine::KeyCode::Escape, true);
    game.Step();
    device.QueueKey(engine::KeyCode::Escape, false);
    game.Step();
    EXPECT_EQ(back.Presses, 1);
}

} // namespace
