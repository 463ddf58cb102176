// The start-up routine on the real content: one step per frame, the first scene chosen
// by the tutorial flag, and the state holder's per-frame tick.
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "game/SceneManager.h"
#include "game/StateManager.h"
#include "game/TimeManager.h"
#include "services/AudioManager.h"
#include "services/VarnokSDKService.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// The record step is called eleven times (ten slots, then done), so every later step
// runs ten frames after its number.
TEST(StartUp, RunsOneStepPerFrameAndOpensTheTutorialOnAFreshStore) {
    GameHarness game;
    EXPECT_NE(engine::Camera::Main(game.World()), nullptr) << "the start-up scene has a camera";
    for (int frame = 1; frame <= 21; ++frame) {
        game.Step();
        ASSERT_FALSE(TimeManager::Instance()->FirstInitFinish) << "frame " << frame;
    }
    EXPECT_TRUE(engine::Log::Contains("start-up step 4 (frame 4): DataManager.FirstInitData"));
    EXPECT_TRUE(engine::Log::Contains("start-up step 5 (frame 15): DataManager.FirstInitEnd"));
    EXPECT_TRUE(engine::Log::Contains("start-up step 11 (frame 21): UiManager.FirstInitEnd"));
    game.Step();
    EXPECT_TRUE(TimeManager::Instance()->FirstInitFinish);
    EXPECT_TRUE(engine::Log::Contains("start-up step 12 (frame 22): SceneManager.FirstInit"));
    EXPECT_TRUE(VarnokSDKService::Instance().IsInitialized);
    EXPECT_EQ(game.World().ActiveScene().Name(), "TutorialScene");
    EXPECT_TRUE(engine::Log::Contains("scene 'TutorialScene' loaded (frame 22)"));

    GameData* flags = DataManager::Instance()->GetGameData();
    const BalanceConfig& balance = DataBalance::Instance()->Config;
    EXPECT_EQ(flags->StartCharacterId, balance.FirstStartCharacter);
    EXPECT_EQ(flags->StartThemeId, static_cast<int>(balance.FirstStartThemeType));
    EXPECT_FALSE(game.Engine().Prefs().HasKey("StartCharacter")) << "the tutorial switch does not save";
    EXPECT_EQ(AudioManager::Instance()->MusicScene(), SceneType::RunScene);
}

TEST(StartUp, OpensTheHubOnceTheTutorialIsFinished) {
    GameHarness game({.TutorialFinished = true});
    game.FinishStartUp();
    EXPECT_EQ(game.World().ActiveScene().Name(), "EduScene");
    EXPECT_EQ(StateManager::Instance()->CurSceneType, SceneType::EduScene);
}

TEST(StartUp, ServicesOfTheStartUpSceneSurviveTheFirstSceneLoad) {
    GameHarness game;
    const engine::Handle<TimeManager> time(TimeManager::Instance());
    const engine::Handle<SceneManager> scenes(SceneManager::Instance());
    game.FinishStartUp();
    game.Step();
    EXPECT_TRUE(time);
    EXPECT_TRUE(scenes);
    EXPECT_EQ(game.World().Find("AppLoaddingScene"), nullptr);
    EXPECT_NE(game.World().Find("TutorialSceneRoot"), nullptr);
}

TEST(StateHolderTick, MissionsTickEveryFrameAndTheRunOnlyInRunScenes) {
    GameHarness game({.TutorialFinished = true});
    game.FinishStartUp();
    StateManager* state = StateManager::Instance();
    const int missions = state->MissionState->Updates();
    game.Step(3);
    EXPECT_EQ(state->MissionState->Updates(), missions + 3) << "the hub ticks missions";
    EXPECT_EQ(state->MissionState->ActivityUpdates(), 0) << "but not the run";

    SceneManager::Instance()->ToRunGame();
    game.Step(3);
    EXPECT_EQ(state->MissionState->ActivityUpdates(), 3);
}

TEST(StateHolderTick, NothingTicksBeforeFirstInit) {
    GameHarness game;
    game.Step(16);
    StateManager* state = StateManager::Instance();
    EXPECT_FALSE(state->IsInit());
    EXPECT_EQ(state->MissionState, nullptr);
}

} // namespace
