// The run flow's costs on the booted game with the shipped content: the wall time from an
// engine made on a fresh data folder to the first frame of the first scene the start-up
// opens (the run scene) and to the first playable frame of a run (start-up, the run
// scene's loading, the start animation and the mission preview's start button, headless),
// and a run frame drawn into a hidden window with the run display on and, for comparison,
// with it hidden (the start runners on the course, god mode on so the run lasts). The
// counter "frames" is the frames stepped to the frame timed.
#include "GameSettings.h"
#include "OffscreenWindow.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "frame/config/GameGlobalConfig.h"
#include "game/GameBoot.h"
#include "game/flow/RunFlow.h"
#include "support/RunStart.h"
#include "ui/UiManager.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>

namespace {

const std::filesystem::path DataDir = std::filesystem::temp_directory_path() / "tagalong-run-flow-bench";

constexpr int StartUpFrames = 3000;

// Times a game booted into the run scene on a fresh data folder until `stepTo` (which
// steps it at most StartUpFrames frames) reports the frame reached; `never` says otherwise.
void TimeStartUp(benchmark::State& state, bool (*stepTo)(engine::Engine&), const char* never) {
    engine::Log::SetEcho(false);
    int frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::Engine engine(FixedRunSettings(DataDir));
        BootGame(engine, SceneType::RunScene);
        const bool reached = stepTo(engine);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!reached) {
            state.SkipWithError(never);
            break;
        }
        frames = static_cast<int>(engine.GetTime().FrameCount());
    }
    state.counters["frames"] = frames;
    std::filesystem::remove_all(DataDir);
}

bool StepToFirstScene(engine::Engine& engine) {
    const auto starting = [&] { return engine.GetWorld().ActiveScene().Name() == StartUpSceneName; };
    for (int i = 0; i < StartUpFrames && starting(); ++i) {
        engine.Step();
    }
    return !starting();
}

bool StepToFirstPlayableRunFrame(engine::Engine& engine) {
    return StepToPlay(engine, StartUpFrames);
}

void BM_StartUpToFirstScene(benchmark::State& state) {
    TimeStartUp(state, StepToFirstScene, "the start-up never opened the run scene");
}

void BM_StartUpToFirstPlayableRunFrame(benchmark::State& state) {
    TimeStartUp(state, StepToFirstPlayableRunFrame, "the run never played");
}

void RunFrameDrawn(benchmark::State& state, bool display) {
    engine::Log::SetEcho(false);
    engine::EngineSettings settings = FixedRunSettings(DataDir);
    if (!AttachOffscreenWindow(settings, state)) {
        return;
    }
    engine::Engine engine(std::move(settings));
    BootGame(engine, SceneType::RunScene);
    if (!StepToPlay(engine)) {
        state.SkipWithError("the run never played");
        return;
    }
    GameGlobalConfig::Instance()->GlobalGode = true;
    if (!display) {
        RunFlow::HideLayer(UiLayerType::GameLayer);
        RunFlow::HideLayer(UiLayerType::GameBaseLayer);
    }
    // The display's panels settle and the course fills before the frames are timed.
    StepPlaying(engine, 240);
    for (auto _ : state) {
        StepPlaying(engine);
    }
    state.counters["display"] = UiManager::Instance()->GetLayer(UiLayerType::GameLayer)->IsShow() ? 1 : 0;
    std::filesystem::remove_all(DataDir);
}

void BM_RunFrameDrawnWithTheRunDisplay(benchmark::State& state) {
    RunFrameDrawn(state, true);
}
void BM_RunFrameDrawnWithoutTheRunDisplay(benchmark::State& state) {
    RunFrameDrawn(state, false);
}

BENCHMARK(BM_StartUpToFirstScene)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_StartUpToFirstPlayableRunFrame)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_RunFrameDrawnWithTheRunDisplay)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(BM_RunFrameDrawnWithoutTheRunDisplay)->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace
