// The start-up routine on the real content: one step per frame in a fixed order, the
// first scene chosen by the tutorial flag, and the state holder's per-frame tick.
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/SettingData.h"
#include "data/VersionData.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/SceneManager.h"
#include "game/StateManager.h"
#include "game/TimeManager.h"
#include "services/AudioManager.h"
#include "services/LocalizationManager.h"
#include "services/VarnokSDKService.h"
#include "support/GameHarness.h"
#include "support/StartUpFrames.h"
#include "ui/UiManager.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The texture cache step takes one frame per cached picture and group start beyond its
// own, and the record step is called eleven times (ten slots, then done), so every step
// from the record step on runs that many and ten frames after its number; the screen
// layer step takes one more frame per layer.
TEST(StartUp, RunsOneStepPerFrameAndOpensTheTutorialOnAFreshStore) {
    GameHarness game;
    const int cache = TextureCacheLoadingFrames();
    const int layers = UiLayerBuildingFrames();
    const auto line = [cache](int step, int frame, const char* action) {
        return "start-up step " + std::to_string(step) + " (frame " + std::to_string(frame + cache) +
               "): " + action;
    };
    EXPECT_NE(engine::Camera::Main(game.World()), nullptr) << "the start-up scene has a camera";
    for (int frame = 1; frame <= 21 + cache + layers; ++frame) {
        game.Step();
        ASSERT_FALSE(TimeManager::Instance()->FirstInitFinish) << "frame " << frame;
    }
    EXPECT_TRUE(engine::Log::Contains(line(4, 4, "DataManager.FirstInitData")));
    EXPECT_TRUE(engine::Log::Contains(line(5, 15, "DataManager.FirstInitEnd")));
    EXPECT_TRUE(engine::Log::Contains(line(11, 21 + layers, "UiManager.FirstInitEnd")));
    game.Step();
    EXPECT_TRUE(TimeManager::Instance()->FirstInitFinish);
    EXPECT_TRUE(engine::Log::Contains(line(12, 22 + layers, "SceneManager.FirstInit")));
    EXPECT_TRUE(VarnokSDKService::Instance().IsInitialized);
    EXPECT_EQ(game.World().ActiveScene().Name(), "TutorialScene");
    EXPECT_TRUE(engine::Log::Contains("scene 'TutorialScene' loaded (frame " +
                                      std::to_string(22 + cache + layers) + ")"));

    GameData* flags = DataManager::Instance()->GetGameData();
    const BalanceConfig& balance = DataBalance::Instance()->Config;
    EXPECT_EQ(flags->StartCharacterId, balance.FirstStartCharacter);
    EXPECT_EQ(flags->StartThemeId, static_cast<int>(balance.FirstStartThemeType));
    EXPECT_FALSE(game.Engine().Prefs().HasKey("StartCharacter")) << "the tutorial switch does not save";
    EXPECT_EQ(AudioManager::Instance()->MusicScene(), SceneType::RunScene);
}

// Every step logs "start-up step N (frame F): action" as it begins. The texture cache
// takes a call per group start and picture before the one that reports done, the record
// step eleven calls, the screen layer step a call per layer before the one that reports done.
struct StartUpStep {
    int Step;
    std::uint64_t Frame;
    const char* Action;
    // What the step leaves behind, where the game shows it: false in every frame before
    // the step's frame, true from the end of that frame on.
    std::function<bool()> Done;
};

std::vector<std::string> StartUpLines() {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : engine::Log::Lines()) {
        if (line.Text.starts_with("start-up step ")) {
            lines.push_back(line.Text);
        }
    }
    return lines;
}

TEST(StartUp, TakesItsThirteenStepsInOrderEachInItsFrame) {
    GameHarness game;
    const auto records = [] { return DataManager::Instance()->GetSettingData() != nullptr; };
    // A fresh store is a version rise: the end of loading carries over a popularity level.
    const auto converted = [] {
        const VersionData* version = DataManager::Instance()->GetVersionData();
        return version != nullptr && version->TransPopularityLevel() > 0;
    };
    // Steps after the texture cache's run that many frames later.
    const std::uint64_t cache = TextureCacheLoadingFrames();
    const std::uint64_t layers = UiLayerBuildingFrames();
    const std::vector<StartUpStep> steps = {
        {0, 1, "LocalizationManager.FirstInit", [] { return LocalizationManager::Instance()->IsInit(); }},
        {1, 1, "empty frame", nullptr},
        {2, 2, "TextureCache.FirstInit", nullptr},
        {3, 3 + cache, "DataManager.FirstInitStart", nullptr},
        {4, 4 + cache, "DataManager.FirstInitData", records},
        {5, 15 + cache, "DataManager.FirstInitEnd", converted},
        {6, 16 + cache, "AudioManager.FirstInit", nullptr},
        {7, 17 + cache, "StateManager.FirstInit", [] { return StateManager::Instance()->IsInit(); }},
        {8, 18 + cache, "empty frame", nullptr},
        {9, 19 + cache, "UiManager.FirstInitStart", nullptr},
        {10, 20 + cache, "UiManager.FirstInitUi", nullptr},
        {11, 21 + cache + layers, "UiManager.FirstInitEnd", [] { return UiManager::Instance()->IsInit(); }},
        {12, 22 + cache + layers, "SceneManager.FirstInit",
         [] { return TimeManager::Instance()->FirstInitFinish; }},
    };
    std::vector<std::string> expected;
    for (const StartUpStep& s : steps) {
        expected.push_back("start-up step " + std::to_string(s.Step) + " (frame " + std::to_string(s.Frame) +
                           "): " + s.Action);
    }

    // The routine starts in the first frame and its first wait ends with that frame, so
    // steps 0 and 1 share frame 1.
    for (;;) {
        const std::uint64_t frame = engine::Time::Frame();
        for (const StartUpStep& s : steps) {
            if (s.Done) {
                EXPECT_EQ(s.Done(), frame >= s.Frame) << "after frame " << frame << ": " << s.Action;
            }
        }
        if (TimeManager::Instance()->FirstInitFinish) {
            break;
        }
        ASSERT_LT(frame, steps.back().Frame) << "start-up ran past its last step";
        game.Step();
    }
    EXPECT_EQ(engine::Time::Frame(), steps.back().Frame);
    EXPECT_EQ(StartUpLines(), expected);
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
    game.Step(16 + TextureCacheLoadingFrames());
    StateManager* state = StateManager::Instance();
    EXPECT_FALSE(state->IsInit());
    EXPECT_EQ(state->MissionState, nullptr);
}

} // namespace
