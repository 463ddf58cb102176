// The cost of a frame of the loading screen on the booted game, drawn into a hidden
// window: a steady frame, and a frame that rolls a new tip (the clock moves four seconds
// between frames, so every frame picks, sets and lays out a tip).
#include "GameSettings.h"
#include "OffscreenWindow.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/time/WallClock.h"
#include "frame/GlobalLongConst.h"
#include "game/GameBoot.h"
#include "game/TimeManager.h"
#include "ui/LoadingUiLayer.h"
#include "ui/UiManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// Boots the game on a clock moved by hand, brings up the loading layer and times single frames of
// it. Both benchmarks build a LoadingScreenGame, return early unless it is Ready, and then differ
// only in how many ticks they pass to Step.
class LoadingScreenGame {
public:
    explicit LoadingScreenGame(benchmark::State& state) {
        engine::Log::SetEcho(false);
        engine::EngineSettings settings = FixedRunSettings(m_data, &m_clock);
        // The window goes into the settings before the engine takes them. On failure the benchmark
        // is already marked as skipped, and m_engine stays null, which is what Ready reports.
        if (!AttachOffscreenWindow(settings, state)) {
            return;
        }
        m_engine = std::make_unique<engine::Engine>(std::move(settings));
        BootGame(*m_engine);
        for (int i = 0; i < 600 && !TimeManager::Instance()->FirstInitFinish; ++i) {
            Step(1);
        }
        UiManager::Instance()->ShowLayer(UiLayerType::LoadingLayer);
        // These 120 frames pass before timing starts, so the cost of bringing the layer up is not
        // measured.
        Step(120);
    }
    ~LoadingScreenGame() {
        // Members are destroyed only after this body, so the engine is ended by hand before its
        // data folder goes.
        m_engine.reset();
        std::filesystem::remove_all(m_data);
    }

    bool Ready() const { return m_engine != nullptr; }
    void Step(std::int64_t ticks) {
        // The clock moves first, so the frame already sees the new time.
        m_clock->Advance(ticks);
        m_engine->Step();
    }

private:
    std::filesystem::path m_data = std::filesystem::temp_directory_path() / "tagalong-loading-bench";
    engine::ManualWallClock* m_clock = nullptr;
    std::unique_ptr<engine::Engine> m_engine;
};

constexpr std::int64_t FrameTicks = GlobalLongConst::TimeTransParaSec / 60;

void LoadingScreenSteadyFrame(benchmark::State& state) {
    LoadingScreenGame game(state);
    if (!game.Ready()) {
        return;
    }
    for (auto _ : state) {
        game.Step(FrameTicks);
    }
}
BENCHMARK(LoadingScreenSteadyFrame)->Unit(benchmark::kMicrosecond);

void LoadingScreenFrameRollingATip(benchmark::State& state) {
    LoadingScreenGame game(state);
    if (!game.Ready()) {
        return;
    }
    const TipLabel& tip = *UiManager::Instance()->GameLoading()->Tip();
    std::int64_t rolls = 0;
    for (auto _ : state) {
        const std::int64_t before = tip.LastShowTime();
        game.Step(4 * GlobalLongConst::TimeTransParaSec + 1);
        // A changed show time means that this frame rolled a tip.
        rolls += tip.LastShowTime() != before ? 1 : 0;
    }
    // Averaged over the iterations, so 1 means that each timed frame rolled a tip and a lower
    // value that some did not.
    state.counters["rolled"] =
        benchmark::Counter(static_cast<double>(rolls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(LoadingScreenFrameRollingATip)->Unit(benchmark::kMicrosecond);

} // namespace
