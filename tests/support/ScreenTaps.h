// A player's finger on the booted game's screens: taps and drags screen points through the
// headless device, and finds a button by its object name among the UI colliders that are
// live now to tap the middle of its hit area, so the UI camera's hit test decides what the finger lands on.
// The play tests and the crash test's child press the run's buttons with it.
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

// Queues the finger's event at a screen point (pixels from the bottom-left) for the next
// frame, on the headless device or as the window system reports a touch.
void QueueFinger(engine::Engine& engine, engine::TouchPhase phase, glm::vec2 at);
// A finger down at a screen point (pixels from the bottom-left) and up a frame later (two
// frames stepped).
void TapScreen(engine::Engine& engine, glm::vec2 at);
// A finger put down at `from`, moved to `to` in `steps` even steps of a frame each, held
// there for `restFrames` frames and lifted (steps + restFrames + 2 frames stepped).
void DragScreen(engine::Engine& engine, glm::vec2 from, glm::vec2 to, int steps, int restFrames = 0);

// Steps up to `maxFrames` frames until the button can be hit, then taps it; whether it did.
bool TapButtonWhenShown(engine::Engine& engine, std::string_view button, int maxFrames = 300);
