// A headless engine over the shipped content with a temporary player's store, a manual
// wall clock and a fresh game attached (no scene), for the record tests. Restart() closes the engine and
// opens a new one on the same store, as the next start of the application would.
#pragma once

#include "data/Data.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "game/GameBoot.h"
#include "support/TempDir.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

class DataTestEngine {
public:
    // 2026-12-18 12:00 local.
    static constexpr std::int64_t StartTicks = 639'331'920'000'000'000;

    DataTestEngine() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        Start();
    }

    void Restart() {
        m_engine.reset();
        Start();
    }

    engine::PrefStore& Prefs() { return m_engine->Prefs(); }
    engine::ManualWallClock& Clock() { return *m_clock; }

    // A shipped configuration asset, valid until the next Restart.
    DataConfigAsset Shipped(const std::string& path) {
        return DataConfigAsset{path, &m_engine->GetResources().LoadJson(path)};
    }
    // A configuration asset made by the test; `json` must outlive the record's construction.
    static DataConfigAsset Made(const nlohmann::json& json) {
        return DataConfigAsset{"Test/Made Config", &json};
    }

private:
    void Start() {
        engine::EngineSettings settings;
        settings.ContentRoot = TAGALONG_CONTENT_DIR;
        settings.DataPath = m_data.Path();
        auto clock = std::make_unique<engine::ManualWallClock>(StartTicks);
        m_clock = clock.get();
        settings.Clock = std::move(clock);
        m_engine = std::make_unique<engine::Engine>(std::move(settings));
        AttachGame(*m_engine);
    }

    TempDir m_data;
    engine::ManualWallClock* m_clock = nullptr;
    std::unique_ptr<engine::Engine> m_engine;
};
