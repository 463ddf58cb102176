// The hub's loading on the booted game with the shipped content, headless: from the switch
// to the hub scene (a return from a run, so loading starts at once) to the hub's first
// playable frame. Reports the frames it takes beside the wall time.
#include "GameSettings.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/PrefStore.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "game/GameBoot.h"
#include "game/SceneManager.h"
#include "game/TimeManager.h"
#include "hub/EduManager.h"

#include <benchmark/benchmark.h>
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

} // namespace
