#include "support/GameHarness.h"

#include "engine/core/Guard.h"
#include "engine/platform/Log.h"
#include "game/GameBoot.h"
#include "game/TimeManager.h"

#include <stdexcept>
#include <utility>

GameHarness::GameHarness(Options options)
    : m_dataDir(options.DataDir.empty() ? m_data.Path() : options.DataDir) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::Guard::SetFatal(true);
    if (options.TutorialFinished) {
        options.StoredInts.emplace_back("HasFinishTutorial", 1);
    }
    if (!options.StoredInts.empty()) {
        engine::PrefStore store(m_dataDir / "prefs.db");
        for (const auto& [key, value] : options.StoredInts) {
            store.SetInt(key, value);
        }
    }
    engine::EngineSettings settings;
    settings.ContentRoot = TAGALONG_CONTENT_DIR;
    settings.GeneratedRoot = TAGALONG_GENERATED_DIR;
    settings.DataPath = m_dataDir;
    // 2026-12-18 12:00 local.
    auto clock = std::make_unique<engine::ManualWallClock>(639'331'920'000'000'000);
    m_clock = clock.get();
    settings.Clock = std::move(clock);
    settings.Seed = options.Seed;
    settings.Device = std::move(options.Device);
    m_engine = std::make_unique<engine::Engine>(std::move(settings));
    BootGame(*m_engine, options.FirstScene);
}

GameHarness::~GameHarness() {
    m_engine.reset();
    engine::Guard::SetFatal(false);
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_engine->Step();
    }
}

void GameHarness::FinishStartUp() {
    for (int i = 0; i < 600; ++i) {
        Step();
        if (TimeManager::Instance()->FirstInitFinish) {
            return;
        }
    }
    throw std::runtime_error("start-up did not finish in 600 frames");
}
