/*
 * Translates one SDL event at a time and keeps no state between calls. ConvertSdlEvent picks the
 * branch by event type, and the helpers map keys, buttons and coordinates; an empty result from
 * them, or an unhandled type, drops the event. Mouse events that SDL made from touches are passed
 * on with a flag, whereas touches made from the mouse are dropped.
 */
#include "engine/input/SdlInputEvent.h"

#include <SDL_mouse.h>
#include <SDL_touch.h>

namespace engine {
namespace {

std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    // Android's back button arrives as this key code, so it reads the same as Escape.
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    default:
        return std::nullopt;
    }
}

// SDL numbers the middle button before the right one, so the values are mapped by name rather than
// by subtracting one. Extra buttons give nothing.
std::optional<int> ButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> FingerEvent(const SDL_TouchFingerEvent& finger, int width, int height) {
    // Touches SDL made up from the mouse are left out: Input makes its own from mouse events.
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        return std::nullopt;
    }
    InputEvent out;
    switch (finger.type) {
    case SDL_FINGERDOWN:
        out.Kind = InputEventKind::FingerDown;
        break;
    case SDL_FINGERMOTION:
        out.Kind = InputEventKind::FingerMove;
        break;
    // The caller passes only down, motion and up events, so what remains here is up.
    default:
        out.Kind = InputEventKind::FingerUp;
        break;
    }
    out.Finger = finger.fingerId;
    // SDL gives finger positions as fractions of the window, with y growing downwards. In a window
    // 1000 high, y 0.25 becomes 750.
    out.Position = {finger.x * static_cast<float>(width), (1.0f - finger.y) * static_cast<float>(height)};
    return out;
}

// Mouse positions are already in window units, so only y is flipped: 20 in a window 720 high
// becomes 700.
glm::vec2 MousePosition(Sint32 x, Sint32 y, int height) {
    return {static_cast<float>(x), static_cast<float>(height - y)};
}

} // namespace

std::optional<InputEvent> ConvertSdlEvent(const SDL_Event& event, int windowWidth, int windowHeight) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return FingerEvent(event.tfinger, windowWidth, windowHeight);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const std::optional<int> button = ButtonOf(event.button.button);
        if (!button) {
            return std::nullopt;
        }
        InputEvent out;
        out.Kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::MouseDown : InputEventKind::MouseUp;
        out.Button = *button;
        out.Position = MousePosition(event.button.x, event.button.y, windowHeight);
        out.FromTouch = event.button.which == SDL_TOUCH_MOUSEID;
        return out;
    }
    case SDL_MOUSEMOTION: {
        InputEvent out;
        out.Kind = InputEventKind::MouseMove;
        out.Position = MousePosition(event.motion.x, event.motion.y, windowHeight);
        out.FromTouch = event.motion.which == SDL_TOUCH_MOUSEID;
        return out;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const std::optional<KeyCode> key = KeyOf(event.key.keysym.sym);
        // Auto-repeats of a held key are dropped here, so one press yields one KeyDown.
        if (!key || event.key.repeat != 0) {
            return std::nullopt;
        }
        InputEvent out;
        out.Kind = event.type == SDL_KEYDOWN ? InputEventKind::KeyDown : InputEventKind::KeyUp;
        out.Key = *key;
        return out;
    }
    default:
        return std::nullopt;
    }
}

} // namespace engine
