// A headless engine over the shipped content with a temporary player's store, a manual
// wall clock and a fresh game attached (no scene), for the record tests. Restart() closes
// the engine and opens a new one on the same store, as the next start of the application
// would.
#pragma once

#include "data/Data.h"
#include "engine/Engine.h"
#include "support/TestWorld.h"

#include <nlohmann/json.hpp>
#include <string>

class DataTestEngine {
public:
    static constexpr std::int64_t StartTicks = TestStartTicks;

    DataTestEngine() { Start(); }

    void Restart() { Start(); }

    engine::PrefStore& Prefs() { return m_world.Engine().Prefs(); }
    engine::ManualWallClock& Clock() { return m_world.Clock(); }

    // A shipped configuration asset, valid until the next Restart.
    DataConfigAsset Shipped(const std::string& path) {
        return DataConfigAsset{path, &m_world.Engine().GetResources().LoadJson(path)};
    }
    // A configuration asset made by the test; `json` must outlive the record's construction.
    static DataConfigAsset Made(const nlohmann::json& json) {
        return DataConfigAsset{"Test/Made Config", &json};
    }

private:
    void Start() {
        m_world.Boot();
        m_world.AttachGame();
    }

    TestWorld m_world{{.Generated = TestWorld::Root::None, .ClockTicks = StartTicks, .FatalGuards = false}};
};
