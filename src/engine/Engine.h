// The engine: owns the world, clocks, routines, content, player's store, input and backend,
// and runs the frame loop. Its modules reach each other through the services it gives its
// world; game code's static accessors (Time::Get, Resources::Get, ...) go through Current.
#pragma once

#include "engine/Backend.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/AppContext.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/RenderSettings.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/widgets/UiRegistry.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct EngineSettings {
    std::filesystem::path ContentRoot;
    // The pictures the build generates (atlases, icons); searched after ContentRoot.
    std::filesystem::path GeneratedRoot;
    // Where the player's files live; the store is "prefs.db" in it.
    std::filesystem::path DataPath;
    std::unique_ptr<Backend> Device;
    std::unique_ptr<WallClock> Clock;
    std::uint64_t Seed = 0x7a6a1017u;
};

class Engine {
public:
    explicit Engine(EngineSettings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that runs now (the last made of those alive), for game code and the game
    // code's static accessors; engine modules reach their siblings through their world.
    static Engine& Current();
    static bool HasCurrent();
    // Tells engines apart over the process's life (the first is 1); caches keyed to one
    // engine compare it.
    std::uint64_t Serial() const { return m_serial; }

    // Builds the first scene at once, as the device does when the application opens.
    void OpenFirstScene(const std::string& name);
    // Runs one frame through every phase.
    void Step();
    // Runs frames until a quit is requested, or `frames` frames when given.
    void Run(std::optional<std::uint64_t> frames = std::nullopt);

    void Quit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }
    bool HasFocus() const { return m_hasFocus; }

    World& GetWorld() { return *m_world; }
    Physics& GetPhysics() { return m_physics; }
    AnimationSystem& GetAnimation() { return m_animation; }
    Time& GetTime() { return m_time; }
    Resources& GetResources() { return m_resources; }
    PrefStore& Prefs() { return *m_prefs; }
    Random& GetRandom() { return m_random; }
    // A second stream for looks only (particle scatter), so effects never shift the game's draws.
    Random& GetEffectsRandom() { return m_effectsRandom; }
    RenderSettings& GetRenderSettings() { return m_renderSettings; }
    const WallClock& Clock() const { return *m_clock; }
    Backend& Device() { return *m_device; }
    Input& GetInput() { return m_input; }
    UiRegistry& GetUi() { return m_ui; }
    const std::filesystem::path& DataPath() const { return m_dataPath; }

    // Hands the application's state to the engine, which frees it after the world.
    void Attach(std::unique_ptr<AppContext> context) { m_context = std::move(context); }
    AppContext* Context() const { return m_context.get(); }

private:
    void LoadPendingScene();

    std::filesystem::path m_dataPath;
    std::unique_ptr<Backend> m_device;
    std::unique_ptr<WallClock> m_clock;
    Random m_random;
    Random m_effectsRandom;
    RenderSettings m_renderSettings;
    Time m_time;
    Resources m_resources;
    std::unique_ptr<PrefStore> m_prefs;
    RoutineScheduler m_routines;
    Physics m_physics;
    AnimationSystem m_animation;
    UiRegistry m_ui;
    std::unique_ptr<World> m_world;
    std::unique_ptr<AppContext> m_context;
    BackendEvents m_events;
    Input m_input;
    bool m_quitRequested = false;
    bool m_hasFocus = true;
    Engine* m_previous = nullptr;
    std::uint64_t m_serial = 0;
};

} // namespace engine
