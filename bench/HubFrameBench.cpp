// The cost of a hub frame on the booted game with the shipped content: the whole hub in its
// first view with every island unlocked at its top level and every character found, so
// that every slot shows its model. Simulated alone (headless), and drawn at 540 x 960 into
// a hidden window on the software renderer. "budget_share" is the frame's share of the
// 16.7 ms of a 60 fps frame; "allocations" the heap allocations a frame makes (0 when the
// frame path keeps its room); a drawn frame also counts the objects, draw calls and triangles.
#include "GameSettings.h"
#include "OffscreenWindow.h"
#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/ThemeData.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/PrefStore.h"
#include "engine/window/WindowBackend.h"
#include "frame/context/EduStateManager.h"
#include "game/GameBoot.h"
#include "game/StateManager.h"
#include "hub/EduManager.h"
#include "support/Allocations.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>

namespace {

constexpr int FrameLimit = 900;
constexpr double FrameBudgetSeconds = 1.0 / 60.0;

class HubGame {
public:
    HubGame(benchmark::State& state, bool drawn) {
        engine::Log::SetEcho(false);
        engine::EngineSettings settings = FixedRunSettings(m_data);
        {
            engine::PrefStore prefs(m_data / "prefs.db");
            prefs.SetInt("HasFinishTutorial", 1);
            prefs.SetInt("HasFinishEduSelectTutorial", 1);
        }
        if (drawn && !(m_window = AttachOffscreenWindow(settings, state))) {
            return;
        }
        m_engine = std::make_unique<engine::Engine>(std::move(settings));
        BootGame(*m_engine, SceneType::EduScene);
        for (int i = 0; i < FrameLimit && !InWholeHub(); ++i) {
            m_engine->Step();
        }
        if (!InWholeHub()) {
            state.SkipWithError("the hub did not open");
            m_engine.reset();
            return;
        }
        ShowEverything();
        // The slots show their models at the islands' next updates; the camera settles.
        for (int i = 0; i < 240; ++i) {
            m_engine->Step();
        }
    }
    ~HubGame() {
        m_engine.reset();
        std::filesystem::remove_all(m_data);
    }

    bool Ready() const { return m_engine != nullptr; }
    void Step() { m_engine->Step(); }
    const engine::RenderStats* Drawn() const {
        return m_window ? &m_window->GetRenderer().LastStats() : nullptr;
    }

private:
    static bool InWholeHub() {
        const StateManager* states = StateManager::Instance();
        return states && states->EduState && states->EduState->State == EduState::Level0;
    }
    static void ShowEverything() {
        DataManager& store = *DataManager::Instance();
        ThemeData& themes = *store.GetThemeData();
        CharacterData& characters = *store.GetCharacterData();
        for (std::size_t theme = 0; theme < ThemeData::IslandCount; ++theme) {
            themes.GetThemeElementData(static_cast<int>(theme)).Level = ThemeElementData::MaxLevel;
            for (const int id : characters.GetAllCharacterInTheme(static_cast<ThemeType>(theme))) {
                characters.FindCharacter(id);
            }
        }
    }

    std::filesystem::path m_data = std::filesystem::temp_directory_path() / "tagalong-hub-frame-bench";
    std::unique_ptr<engine::Engine> m_engine;
    engine::WindowBackend* m_window = nullptr;
};

void HubFrame(benchmark::State& state, bool drawn) {
    HubGame game(state, drawn);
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
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (const engine::RenderStats* stats = game.Drawn()) {
        state.counters["objects"] = stats->Objects;
        state.counters["batches"] = stats->Batches;
        state.counters["triangles"] = stats->Triangles;
    }
    state.counters["budget_share"] =
        benchmark::Counter(seconds / static_cast<double>(state.iterations()) / FrameBudgetSeconds);
}

void BM_HubFrameEverythingShownSimulated(benchmark::State& state) {
    HubFrame(state, false);
}
void BM_HubFrameEverythingShownDrawn(benchmark::State& state) {
    HubFrame(state, true);
}

BENCHMARK(BM_HubFrameEverythingShownSimulated)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_HubFrameEverythingShownDrawn)->Unit(benchmark::kMicrosecond)->Iterations(300)->UseRealTime();

} // namespace
