// References to the modules of one engine (clocks, routines, physics, animation, UI, random
// streams, render settings, input, device, content). The engine gives it to its world;
// components reach it through their world, so they never ask which engine runs.
#pragma once

namespace engine {

class AnimationSystem;
class Backend;
class Input;
class Physics;
class Random;
class Resources;
class RoutineScheduler;
class Time;
class UiRegistry;
struct RenderSettings;

struct EngineServices {
    engine::Time& Time;
    engine::RoutineScheduler& Routines;
    engine::Physics& Physics;
    engine::AnimationSystem& Animation;
    engine::UiRegistry& Ui;
    // The game's draws.
    engine::Random& Random;
    // Draws for looks only (particle scatter), so that effects never shift the game's draws.
    engine::Random& EffectsRandom;
    engine::RenderSettings& RenderSettings;
    engine::Input& Input;
    engine::Backend& Device;
    engine::Resources& Resources;
};

} // namespace engine
