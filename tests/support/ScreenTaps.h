// A player's finger on the booted game's screens: finds a button by its object name among
// the UI colliders that are live now, and taps the middle of its hit area through the
// headless device, so the UI camera's hit test decides what the finger lands on. The play
// tests and the crash test's child press the run's buttons with it.
#pragma once

#include "engine/Engine.h"

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}
#include <optional>
#include <string_view>

// The screen point (pixels from the bottom-left) of the middle of the live button named
// `button`, when the UI camera's hit test there finds that button or one of its children
// on top; empty while it is hidden, covered or not yet there.
std::optional<glm::vec2> ButtonPoint(engine::Engine& engine, std::string_view button);

// The same for one button among several of a name (the rows of a list).
std::optional<glm::vec2> ButtonPoint(engine::Engine& engine, const engine::GameObject& button);

// Puts a finger down on the button and lifts it a frame later (two frames stepped); false,
// with nothing stepped, when the button cannot be hit now.
bool TapButton(engine::Engine& engine, std::string_view button);
bool TapButton(engine::Engine& engine, const engine::GameObject& button);

// Steps up to `maxFrames` frames until the button can be hit, then taps it; whether it did.
bool TapButtonWhenShown(engine::Engine& engine, std::string_view button, int maxFrames = 300);
