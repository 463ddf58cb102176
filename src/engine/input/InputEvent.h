// A device input event in the engine's terms: finger, mouse and key events with
// positions already in pixels from the bottom-left corner. Backends fill
// BackendEvents::Input with them; Input turns them into the frame's state.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace engine {

// The keys the game reads. Escape is also the platform's back key.
enum class KeyCode { Escape, Space, Return, LeftArrow, RightArrow, UpArrow, DownArrow };

enum class InputEventKind {
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,
    MouseDown,
    MouseUp,
    MouseMove,
    KeyDown,
    KeyUp
};

struct InputEvent {
    InputEventKind Kind = InputEventKind::MouseMove;
    // The device's id of a finger (finger events only).
    std::int64_t Finger = 0;
    // 0 left, 1 right, 2 middle (mouse button events only).
    int Button = 0;
    KeyCode Key = KeyCode::Escape;
    glm::vec2 Position{0.0f};
    // A mouse event the platform made up from a touch: it moves the mouse state but is
    // not a touch of its own, since the finger already is one.
    bool FromTouch = false;
};

} // namespace engine
