// Boots the real game on the real content, headless, with a temporary data folder,
// a manual wall clock and a seeded random source, and steps it frame by frame.
#pragma once

#include "engine/Backend.h"
#include "engine/Engine.h"
#include "frame/types/SceneType.h"
#include "support/TestWorld.h"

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

    engine::Engine& Engine() { return m_world.Engine(); }
    engine::World& World() { return m_world.World(); }
    engine::ManualWallClock& Clock() { return m_world.Clock(); }
    const std::filesystem::path& DataDir() const { return m_world.DataDir(); }
    // Loads scenes and prefabs, makes objects.
    TestWorld& Test() { return m_world; }

    void Step(int frames = 1) { m_world.Step(frames); }
    // Steps until the start-up routine has finished and the first scene is loaded.
    void FinishStartUp();

private:
    TestWorld m_world;
};
