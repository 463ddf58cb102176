// The cost of a run frame with a queue of 30 animals on the shipped course of the booted game,
// opened with the development switch: simulated alone (headless), the same with 100 animals
// (the queue's slots, the leader's rigs and the path ring widened to fit them; t100 - t30 over
// 70 is what one more animal costs), the same at top speed
// (past the distance where the leader stops speeding up, god mode on so the queue stays
// whole), the same with a copy of every hazard kind kept live in front of the queue (only
// the frame is timed, not setting the copies out), and drawn at 540 x 960 into a hidden window on the
// software renderer. The counter "budget_share" is the frame's share of the 16.7 ms of a 60 fps frame,
// "allocations" the heap allocations a frame makes (0 when the frame path keeps its room); a
// drawn frame also counts the objects, draw calls and triangles.
#include "GameSettings.h"
#include "OffscreenWindow.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"
#include "frame/config/GameGlobalConfig.h"
#include "game/GameBoot.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "support/Allocations.h"
#include "support/HazardKeeper.h"
#include "support/RunStart.h"
#include "support/WaitingAnimal.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>

namespace {

constexpr int ShippedQueue = 30;
constexpr int LongQueue = 100;
constexpr double FrameBudgetSeconds = 1.0 / 60.0;

// Gives each of the leader's slot rigs `slots` children, the added ones copies of its last, in
// the cached leader template the run is about to build its leader from.
void WidenLeaderRigs(engine::Resources& resources, int slots) {
    // The cache hands its JSON out read-only; this benchmark alone edits it, before any reader.
    auto& leader = const_cast<nlohmann::json&>(resources.LoadJson("Prefab/Character/CharacterController"));
    for (nlohmann::json& rig : leader.at("Children")) {
        if (!rig.at("Name").get<std::string>().ends_with("Rig") || !rig.contains("Children")) {
            continue;
        }
        nlohmann::json& children = rig.at("Children");
        while (static_cast<int>(children.size()) < slots) {
            nlohmann::json slot = children.back();
            slot["Name"] = "slot" + std::to_string(children.size());
            children.push_back(std::move(slot));
        }
    }
}

class RunGame {
public:
    // The leader has reached top speed past this distance.
    static constexpr float TopSpeedX = 2200.0f;

    RunGame(benchmark::State& state, bool drawn, bool topSpeed, int queueGoal = ShippedQueue) {
        engine::Log::SetEcho(false);
        engine::EngineSettings settings = FixedRunSettings(m_data);
        if (drawn && !(m_window = AttachOffscreenWindow(settings, state))) {
            return;
        }
        m_engine = std::make_unique<engine::Engine>(std::move(settings));
        BootGame(*m_engine, SceneType::RunScene);
        // Enough animals in the run's pool for the queue, and for a queue longer than the shipped
        // one, slots and a path ring as many times longer.
        CharacterConfig& characters = GameGlobalConfig::Instance()->GlobalCharacterConfig;
        characters.ElementCacheSize = queueGoal + 2;
        if (queueGoal + 2 > characters.QueueMaxSize) {
            WidenLeaderRigs(m_engine->GetResources(), queueGoal + 2);
            characters.StateCacheMaxNumber =
                characters.StateCacheMaxNumber * (queueGoal + 2) / characters.QueueMaxSize;
            characters.QueueMaxSize = queueGoal + 2;
        }
        if (!StepToPlay(*m_engine)) {
            state.SkipWithError("the run did not start");
            m_engine.reset();
            return;
        }
        // The course's hazards would thin the queue while it grows (a drawn frame takes its real
        // time, so the course comes on faster): god mode until it is whole.
        GameGlobalConfig::Instance()->GlobalGode = true;
        for (int i = 0; i < 40 * queueGoal && QueueSize() < queueGoal; ++i) {
            if (i % 6 == 0) {
                const glm::vec3 ahead = Leader().Position() + glm::vec3(7.0f, 0.0f, 0.0f);
                PlaceWaitingAnimal({ahead.x, 0.0f, ahead.z});
            }
            StepPlaying(*m_engine);
        }
        // The share pause of the last catch comes and goes before the frames are timed.
        StepPlaying(*m_engine, 60);
        if (QueueSize() < queueGoal) {
            const std::string error = "the queue did not reach " + std::to_string(queueGoal) + " animals";
            state.SkipWithError(error.c_str());
            m_engine.reset();
            return;
        }
        GameGlobalConfig::Instance()->GlobalGode = topSpeed;
        if (topSpeed) {
            for (int i = 0; i < 6000 && Leader().Position().x < TopSpeedX; ++i) {
                m_engine->Step();
            }
        }
    }
    ~RunGame() {
        m_engine.reset();
        std::filesystem::remove_all(m_data);
    }

    bool Ready() const { return m_engine != nullptr; }
    void Step() { m_engine->Step(); }
    int QueueSize() { return static_cast<int>(MainManager::Instance()->Character->QueueList().size()); }
    float LeaderX() { return Leader().Position().x; }
    // What the last frame drew; null when not drawn.
    const engine::RenderStats* Drawn() const {
        return m_window ? &m_window->GetRenderer().LastStats() : nullptr;
    }

private:
    const engine::Transform& Leader() { return *MainManager::Instance()->Character->Controller.Transform; }

    std::filesystem::path m_data = std::filesystem::temp_directory_path() / "tagalong-run-bench";
    std::unique_ptr<engine::Engine> m_engine;
    engine::WindowBackend* m_window = nullptr;
};

void RunFrame(benchmark::State& state, bool drawn, bool topSpeed = false, int queueGoal = ShippedQueue) {
    RunGame game(state, drawn, topSpeed, queueGoal);
    if (!game.Ready()) {
        return;
    }
    double seconds = 0.0;
    long allocations = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        allocations += AllocationsDuring([&] { game.Step(); });
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["queue"] = game.QueueSize();
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (const engine::RenderStats* drawn = game.Drawn()) {
        state.counters["objects"] = drawn->Objects;
        state.counters["batches"] = drawn->Batches;
        state.counters["triangles"] = drawn->Triangles;
    }
    state.counters["budget_share"] =
        benchmark::Counter(seconds / static_cast<double>(state.iterations()) / FrameBudgetSeconds);
}

void BM_RunFrameThirtyAnimalsSimulated(benchmark::State& state) {
    RunFrame(state, false);
}
void BM_RunFrameHundredAnimalsSimulated(benchmark::State& state) {
    RunFrame(state, false, false, LongQueue);
}
void BM_RunFrameThirtyAnimalsTopSpeed(benchmark::State& state) {
    RunFrame(state, false, true);
}
void BM_RunFrameThirtyAnimalsDrawn(benchmark::State& state) {
    RunFrame(state, true);
}

// Every hazard kind live near the queue at top speed. The copies are set out between frames
// and the frame alone is timed (manual time), so the reported time is the frame's.
void BM_RunFrameThirtyAnimalsEveryHazard(benchmark::State& state) {
    RunGame game(state, false, true);
    if (!game.Ready()) {
        return;
    }
    HazardKeeper hazards;
    for (int i = 0; i < 600; ++i) {
        hazards.Keep(game.LeaderX());
        game.Step();
    }
    double seconds = 0.0;
    int fewestLive = static_cast<int>(HazardKeeper::Pools.size());
    for (auto _ : state) {
        hazards.Keep(game.LeaderX());
        fewestLive = std::min(fewestLive, hazards.Live());
        const auto start = std::chrono::steady_clock::now();
        game.Step();
        const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(frame);
        seconds += frame;
    }
    state.counters["queue"] = game.QueueSize();
    state.counters["hazard_kinds"] = fewestLive;
    state.counters["budget_share"] =
        benchmark::Counter(seconds / static_cast<double>(state.iterations()) / FrameBudgetSeconds);
}

BENCHMARK(BM_RunFrameThirtyAnimalsSimulated)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_RunFrameHundredAnimalsSimulated)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_RunFrameThirtyAnimalsTopSpeed)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_RunFrameThirtyAnimalsEveryHazard)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->UseManualTime();
BENCHMARK(BM_RunFrameThirtyAnimalsDrawn)->Unit(benchmark::kMicrosecond)->Iterations(300)->UseRealTime();

} // namespace
