// Starts the game on an engine: attaches a fresh game (its own bus, configuration and
// state), calls each layer's one registration entry (its classes in the class factory's
// tables, its component types, the methods its clips call), fills the hooks that join
// the layers, and opens the start-up scene. Called by main and by the tests that boot
// the game; the engine frees the game with itself.
#pragma once

#include "frame/types/SceneType.h"

#include <optional>

class GameContext;
namespace engine {
class Engine;
}

inline constexpr const char* StartUpSceneName = "AppLoaddingScene";

// Attaches a fresh game with every layer's registrations, opening no scene.
// An engine runs one game: a second one on it is a programming error.
GameContext& AttachGame(engine::Engine& engine);
// Checks the storage key (a wrong one throws engine::SettingError), then AttachGame and
// the start-up scene. A `firstScene` (a development aid) is opened at the end of start-up
// instead of the hub or the tutorial.
GameContext& BootGame(engine::Engine& engine, std::optional<SceneType> firstScene = std::nullopt);
