// The cost of a start-up frame that builds one screen layer, on the booted game in the
// hub: the layer's construction from its configuration alone, and with the whole frame.
// The manager's build is started again whenever it has built all twenty.
#include "GameSettings.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "game/GameBoot.h"
#include "game/TimeManager.h"
#include "ui/UiManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

struct BootedGame {
    std::filesystem::path Data = std::filesystem::temp_directory_path() / "tagalong-ui-bench";
    engine::Engine Engine{GameSettings(Data)};

    BootedGame() {
        engine::Log::SetEcho(false);
        BootGame(Engine);
        for (int i = 0; i < 600 && !TimeManager::Instance()->FirstInitFinish; ++i) {
            Engine.Step();
        }
        Engine.Run(10);
    }
    ~BootedGame() { std::filesystem::remove_all(Data); }
};

// Builds the next layer, starting the build again (untimed) once every layer is built.
void BuildNextLayer(benchmark::State& state, UiManager& manager) {
    if (manager.FirstInitUi()) {
        state.PauseTiming();
        manager.FirstInitStart();
        state.ResumeTiming();
        manager.FirstInitUi();
    }
}

void LayerBuild(benchmark::State& state) {
    BootedGame game;
    UiManager& manager = *UiManager::Instance();
    manager.FirstInitStart();
    for (auto _ : state) {
        BuildNextLayer(state, manager);
    }
}
BENCHMARK(LayerBuild)->Unit(benchmark::kMicrosecond);

void StartUpFrameBuildingALayer(benchmark::State& state) {
    BootedGame game;
    UiManager& manager = *UiManager::Instance();
    manager.FirstInitStart();
    for (auto _ : state) {
        BuildNextLayer(state, manager);
        game.Engine.Step();
    }
}
BENCHMARK(StartUpFrameBuildingALayer)->Unit(benchmark::kMicrosecond);

} // namespace
