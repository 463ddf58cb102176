// Boots the real game on the real content, headless, with a temporary data folder,
// a manual wall clock and a seeded random source, and steps it frame by frame.
#pragma once

#include "engine/Backend.h"
#include "engine/Engine.h"
#include "frame/types/SceneType.h"
#include "support/TempDir.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class GameHarness {
public:
    struct Options {
        // Writes the finished-tutorial flag to the store before the boot.
        bool TutorialFinished = false;
        // Boots on this data folder (a copy of the game left it) instead of a fresh one.
        std::filesystem::path DataDir;
        // Opens this scene after start-up instead of the hub or the tutorial (the game's
        // development switch).
        std::optional<SceneType> FirstScene;
        // Seeds the engine's random source: the course and the waiting animals follow it.
        std::uint64_t Seed = 1234;
        // Draws through this device (a hidden window for screenshots) instead of headless.
        std::unique_ptr<engine::Backend> Device;
        // Numbers written to the store before the boot, by key (the island to start on...).
        std::vector<std::pair<std::string, int>> StoredInts;
    };

    GameHarness() : GameHarness(Options{}) {}
    explicit GameHarness(Options options);
    ~GameHarness();

    engine::Engine& Engine() { return *m_engine; }
    engine::World& World() { return m_engine->GetWorld(); }
    engine::ManualWallClock& Clock() { return *m_clock; }
    const std::filesystem::path& DataDir() const { return m_dataDir; }

    void Step(int frames = 1);
    // Steps until the start-up routine has finished and the first scene is loaded.
    void FinishStartUp();

private:
    TempDir m_data;
    std::filesystem::path m_dataDir;
    engine::ManualWallClock* m_clock = nullptr;
    std::unique_ptr<engine::Engine> m_engine;
};
