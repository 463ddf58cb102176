// Starts the application on an engine: registers the engine's and the game's component
// types, gives the application-wide state of a new run of the game (an empty bus, time
// rate 0), and opens the start-up scene. Called by main and by the tests that boot the game.
#pragma once

namespace engine {
class Engine;
}

inline constexpr const char* StartUpSceneName = "AppLoaddingScene";

void RegisterGameComponents();
void BootGame(engine::Engine& engine);
