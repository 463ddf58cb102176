// A headless engine for the record tests: a content folder holding the shipped balance
// (with the fields a test replaces), a temporary store, a manual wall clock and a seeded
// random source; record configurations are given as JSON and kept alive here.
#pragma once

#include "data/Data.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "game/GameBoot.h"
#include "support/TempDir.h"

#include <deque>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>

class RecordTest : public ::testing::Test {
protected:
    // 2026-12-18 12:00 local.
    static constexpr std::int64_t StartTicks = 639'331'920'000'000'000;
    static constexpr std::int64_t Minute = 600'000'000;

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }

    void TearDown() override { m_engine.reset(); }

    // Starts an engine (again, over the same store) whose balance is the shipped one with
    // `balance`'s fields replaced; a field given as null is left out.
    void Boot(const nlohmann::json& balance = nlohmann::json::object(), std::uint64_t seed = 1234) {
        m_engine.reset();
        std::ifstream shipped(std::string(TAGALONG_CONTENT_DIR) + "/DataConfig/Data Balance Config.json");
        nlohmann::json merged = nlohmann::json::parse(shipped);
        merged.update(balance);
        for (const auto& [key, value] : balance.items()) {
            if (value.is_null()) {
                merged.erase(key);
            }
        }
        std::filesystem::create_directories(m_content.Path() / "DataConfig");
        std::ofstream(m_content.Path() / "DataConfig/Data Balance Config.json") << merged.dump();

        engine::EngineSettings settings;
        settings.ContentRoot = m_content.Path();
        settings.DataPath = m_data.Path();
        auto clock = std::make_unique<engine::ManualWallClock>(StartTicks);
        m_clock = clock.get();
        settings.Clock = std::move(clock);
        settings.Seed = seed;
        m_engine = std::make_unique<engine::Engine>(std::move(settings));
        AttachGame(*m_engine);
    }

    engine::ManualWallClock& Clock() { return *m_clock; }
    engine::PrefStore& Store() { return m_engine->Prefs(); }

    // A record configuration asset over `fields`.
    const DataConfigAsset* Asset(nlohmann::json fields) {
        m_configJson.push_back(std::move(fields));
        m_assets.push_back(DataConfigAsset{"DataConfig/Test Config", &m_configJson.back()});
        return &m_assets.back();
    }

private:
    TempDir m_content;
    TempDir m_data;
    std::unique_ptr<engine::Engine> m_engine;
    engine::ManualWallClock* m_clock = nullptr;
    std::deque<nlohmann::json> m_configJson;
    std::deque<DataConfigAsset> m_assets;
};
