// A returning player whose tutorial is done starts the game: the splash ends, the hub builds
// its islands and party island frame by frame, the hub tutorial's first view is chosen and
// the hub runs with the start character in its slot; Escape on the keyboard is the back key
// there. A player past the hub's tutorial reaches the whole hub with its music, and Escape
// there quits the game.
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "game/StateManager.h"
#include "hub/EduManager.h"
#include "services/AudioManager.h"
#include "support/GameHarness.h"
#include "ui/EduScreenView.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>

namespace {

constexpr int HubFrameLimit = 600;

struct BackKeyCount {
    int Presses = 0;
    void On() { ++Presses; }
};

TEST(HubOpening, AFinishedTutorialOpensTheHubWhichLoadsRunsAndHearsEscape) {
    // The store the tutorial leaves: finished, with the first animal caught.
    GameHarness game({.TutorialFinished = true, .StoredInts = {{"CharacterData80Finded", 1}}});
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
    EXPECT_NE(hub->GetCharacterTransform(DataManager::Instance()->GetGameData()->StartCharacterId), nullptr)
        << "the start character, found in the tutorial, stands in its slot";
    EXPECT_TRUE(EduScreenView::Current().StartCharacterScreenPosition.has_value())
        << "the tutorial's pointer has a place to point at";
    // The machine may have no sound device (the game plays silently then); nothing else warns.
    for (const engine::LogLine& line : engine::Log::Lines()) {
        EXPECT_TRUE(line.Level < engine::LogLevel::Warning || line.Text.starts_with("audio:")) << line.Text;
    }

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

TEST(HubOpening, PastTheHubsTutorialEscapeInTheWholeHubQuitsTheGame) {
    GameHarness game({.TutorialFinished = true,
                      .StoredInts = {{"CharacterData80Finded", 1}, {"HasFinishEduSelectTutorial", 1}}});
    game.FinishStartUp();
    EduStateManager& hub = GameContext::Current().Get<EduStateManager>();
    int frame = 0;
    for (; frame < HubFrameLimit && hub.State != EduState::Level0; ++frame) {
        game.Step();
    }
    ASSERT_EQ(hub.State, EduState::Level0) << "the whole hub did not show in " << HubFrameLimit << " frames";
    EXPECT_EQ(AudioManager::Instance()->MusicScene(), SceneType::EduScene) << "the hub plays its own music";
    const UiLayer* loading = UiManager::Instance()->GetLayer(UiLayerType::LoadingLayer);
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->IsShow()) << "the loading screen has left the hub";

    auto& device = dynamic_cast<engine::HeadlessBackend&>(game.Engine().Device());
    device.QueueKey(engine::KeyCode::Escape, true);
    game.Step();
    EXPECT_TRUE(game.Engine().QuitRequested()) << "Escape in the whole hub quits";
}

} // namespace
