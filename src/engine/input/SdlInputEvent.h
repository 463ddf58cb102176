// Converts SDL's finger, mouse and key events into the engine's input events,
// turning SDL's top-left origin into the bottom-left one with the window size.
// The window backend calls it for each event it pumps.
#pragma once

#include "engine/input/InputEvent.h"

#include <SDL_events.h>
#include <optional>

namespace engine {

// The engine's event for `event`, or nothing when the game has no use for it.
std::optional<InputEvent> ConvertSdlEvent(const SDL_Event& event, int windowWidth, int windowHeight);

} // namespace engine
