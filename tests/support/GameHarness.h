// Boots the real game on the real content, headless, with a temporary data folder,
// a manual wall clock and a seeded random source, and steps it frame by frame.
#pragma once

#include "engine/Engine.h"
#include "frame/types/SceneType.h"
#include "support/TempDir.h"

#include <memory>
#include <optional>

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
    };

    GameHarness() : GameHarness(Options{}) {}
    explicit GameHarness(Options options);
    // The same on a given device (a hidden window, for screenshots).
    GameHarness(Options options, std::unique_ptr<engine::Backend> device);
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
