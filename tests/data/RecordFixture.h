// A headless engine for the record tests: a content folder holding the shipped balance
// (with the fields a test replaces), a temporary store, a manual wall clock and a seeded
// random source; record configurations are given as JSON and kept alive here.
#pragma once

#include "data/Data.h"
#include "support/TestWorld.h"

#include <deque>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

class RecordTest : public ::testing::Test {
protected:
    static constexpr std::int64_t StartTicks = TestStartTicks;
    static constexpr std::int64_t Minute = 600'000'000;

    void TearDown() override { m_world.Close(); }

    // Starts an engine (again, over the same store) whose balance is the shipped one with
    // `balance`'s fields replaced; a field given as null is left out.
    void Boot(const nlohmann::json& balance = nlohmann::json::object(), std::uint64_t seed = 1234) {
        m_world.Close();
        std::ifstream shipped(std::string(TAGALONG_CONTENT_DIR) + "/DataConfig/Data Balance Config.json");
        nlohmann::json merged = nlohmann::json::parse(shipped);
        merged.update(balance);
        for (const auto& [key, value] : balance.items()) {
            if (value.is_null()) {
                merged.erase(key);
            }
        }
        m_world.WriteContent("DataConfig/Data Balance Config.json", merged.dump());
        m_world.SetSeed(seed);
        m_world.Boot();
        m_world.AttachGame();
    }

    engine::ManualWallClock& Clock() { return m_world.Clock(); }
    engine::PrefStore& Store() { return m_world.Engine().Prefs(); }

    // A record configuration asset over `fields`.
    const DataConfigAsset* Asset(nlohmann::json fields) {
        m_configJson.push_back(std::move(fields));
        m_assets.push_back(DataConfigAsset{"DataConfig/Test Config", &m_configJson.back()});
        return &m_assets.back();
    }

private:
    TestWorld m_world{{.Content = TestWorld::Root::Scratch,
                       .Generated = TestWorld::Root::None,
                       .ClockTicks = StartTicks,
                       .FatalGuards = false}};
    std::deque<nlohmann::json> m_configJson;
    std::deque<DataConfigAsset> m_assets;
};
