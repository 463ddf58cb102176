// The engine settings the booted-game benchmarks start from: the shipped content and its
// generated assets on a data folder emptied first, and for the benchmarks that play the
// course, the game tests' fixed date and seed so that every sample plays the same run.
#pragma once

#include "engine/Engine.h"
#include "engine/time/WallClock.h"

#include <cstdint>
#include <filesystem>
#include <memory>

inline engine::EngineSettings GameSettings(const std::filesystem::path& data) {
    std::filesystem::remove_all(data);
    engine::EngineSettings settings;
    settings.ContentRoot = TAGALONG_CONTENT_DIR;
    settings.GeneratedRoot = TAGALONG_GENERATED_DIR;
    settings.DataPath = data;
    return settings;
}

// 2026-12-18 12:00 local, the date the game tests' clock starts at.
constexpr std::int64_t FixedDateTicks = 639'331'920'000'000'000;

// Also hands back the manual clock when `clock` is given, for a benchmark that moves it.
inline engine::EngineSettings FixedRunSettings(const std::filesystem::path& data,
                                               engine::ManualWallClock** clock = nullptr) {
    engine::EngineSettings settings = GameSettings(data);
    auto manual = std::make_unique<engine::ManualWallClock>(FixedDateTicks);
    if (clock) {
        *clock = manual.get();
    }
    settings.Clock = std::move(manual);
    settings.Seed = 1234;
    return settings;
}
