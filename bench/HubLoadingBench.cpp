// The hub's loading on the booted game with the shipped content, headless: from the switch
// to the hub scene (a return from a run, so loading starts at once) to the hub's first
// playable frame, and from an engine made on a fresh data folder (the tutorials done) to the
// first frame on which the whole hub shows and a finger could tap its start button. Both
// report the frames they take beside the wall time.
#include "GameSettings.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/PrefStore.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "game/GameBoot.h"
#include "game/SceneManager.h"
#include "game/StateManager.h"
#include "game/TimeManager.h"
#include "hub/EduManager.h"
#include "support/ScreenTaps.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>

namespace {

constexpr int FrameLimit = 600;

// Steps until the hub runs, after the driver of the scene left has gone when `switching`;
// the frames taken, or -1.
int StepUntilTheHubRuns(engine::Engine& engine, bool switching) {
    bool left = !switching;
    for (int frame = 1; frame <= FrameLimit; ++frame) {
        engine.Step();
        const EduManager* hub = EduManager::Find();
        left = left || !hub || !hub->NeedUpdate;
        if (left && hub && hub->NeedUpdate) {
            return frame;
        }
    }
    return -1;
}

void HubLoadingFromTheSceneSwitch(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tagalong-hub-bench";
    engine::EngineSettings settings = FixedRunSettings(data);
    engine::PrefStore(data / "prefs.db").SetInt("HasFinishTutorial", 1);
    engine::Engine engine(std::move(settings));
    BootGame(engine);
    for (int i = 0; i < FrameLimit && !TimeManager::Instance()->FirstInitFinish; ++i) {
        engine.Step();
    }
    if (StepUntilTheHubRuns(engine, false) < 0) {
        state.SkipWithError("the first hub did not load");
        return;
    }
    GameContext::Current().Get<EduStateManager>().IsGameFirstIn = false;
    int frames = 0;
    for (auto _ : state) {
        SceneManager::Instance()->ToEduGame();
        const int taken = StepUntilTheHubRuns(engine, true);
        if (taken < 0) {
            state.SkipWithError("the hub did not load after the switch");
            break;
        }
        frames = taken;
    }
    state.counters["frames"] = frames;
    std::filesystem::remove_all(data);
}
BENCHMARK(HubLoadingFromTheSceneSwitch)->Unit(benchmark::kMillisecond);

constexpr int StartUpFrames = 3000;

bool HubPlayable(engine::Engine& engine) {
    const StateManager* states = StateManager::Instance();
    return states && states->EduState && states->EduState->State == EduState::Level0 &&
           ButtonPoint(engine, "StartButton").has_value();
}

void BM_StartUpToFirstPlayableHubFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tagalong-hub-start-bench";
    int frames = 0;
    for (auto _ : state) {
        engine::EngineSettings settings = FixedRunSettings(data);
        {
            engine::PrefStore prefs(data / "prefs.db");
            prefs.SetInt("HasFinishTutorial", 1);
            prefs.SetInt("HasFinishEduSelectTutorial", 1);
        }
        const auto start = std::chrono::steady_clock::now();
        engine::Engine engine(std::move(settings));
        BootGame(engine, SceneType::EduScene);
        bool playable = HubPlayable(engine);
        for (int i = 0; i < StartUpFrames && !playable; ++i) {
            engine.Step();
            playable = HubPlayable(engine);
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!playable) {
            state.SkipWithError("the hub never became playable");
            break;
        }
        frames = static_cast<int>(engine.GetTime().FrameCount());
    }
    state.counters["frames"] = frames;
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartUpToFirstPlayableHubFrame)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

} // namespace
