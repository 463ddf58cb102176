/*
 * Folds a frame's events into touches, mouse buttons and keys that hold still until the next
 * BeginFrame. Events go through Apply, mouse ones on through ApplyMouse, and both finger and
 * left-button events end in Begin, Move and End, which find their touch by its Source. Held flags
 * last across frames, while down and up flags live for one. A touch shows Began for its whole
 * first frame, so an end arriving in that frame is parked and published by the next BeginFrame.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

bool ValidButton(int button) {
    return button >= 0 && button < Input::MouseButtons;
}

} // namespace

Input& Input::Get() {
    return Engine::Current().GetInput();
}

void Input::BeginFrame(std::span<const InputEvent> events) {
    // Erasing comes before parked ends are published below; the other way round, a touch that
    // began and ended in one frame would vanish without its end phase being read.
    std::erase_if(m_touches, [](const Tracked& touch) { return IsOver(touch.State.Phase); });
    for (Tracked& touch : m_touches) {
        touch.State.DeltaPosition = glm::vec2(0.0f);
        touch.State.Phase = touch.EndPending ? touch.PendingPhase : TouchPhase::Stationary;
        touch.EndPending = false;
    }
    m_mouseDown.fill(false);
    m_mouseUp.fill(false);
    m_keyDown.fill(false);
    m_keyUp.fill(false);
    for (const InputEvent& event : events) {
        Apply(event);
    }
}

void Input::CancelTouches() {
    for (Tracked& touch : m_touches) {
        if (!IsOver(touch.State.Phase)) {
            // A touch still in Began keeps that phase this frame and reads Canceled in the next.
            End(touch, TouchPhase::Canceled);
        }
    }
    // Cleared without setting the up flag; a release event arriving later finds the button not
    // held and is ignored.
    m_mouseHeld[0] = false;
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        throw std::out_of_range("touch " + std::to_string(index) + " of " + std::to_string(TouchCount()));
    }
    // The reference points into the touch list, so it must not be kept past a call that adds or
    // drops touches.
    return m_touches[static_cast<std::size_t>(index)].State;
}

bool Input::GetMouseButton(int button) const {
    return ValidButton(button) && m_mouseHeld[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonDown(int button) const {
    return ValidButton(button) && m_mouseDown[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) const {
    return ValidButton(button) && m_mouseUp[static_cast<std::size_t>(button)];
}

void Input::Apply(const InputEvent& event) {
    const Source finger{false, event.Finger};
    switch (event.Kind) {
    case InputEventKind::FingerDown:
        Begin(finger, event.Position);
        break;
    case InputEventKind::FingerMove:
        Move(finger, event.Position);
        break;
    case InputEventKind::FingerUp:
        End(finger, event.Position, TouchPhase::Ended);
        break;
    case InputEventKind::FingerCancel:
        End(finger, event.Position, TouchPhase::Canceled);
        break;
    case InputEventKind::MouseDown:
    case InputEventKind::MouseUp:
    case InputEventKind::MouseMove:
        ApplyMouse(event);
        break;
    case InputEventKind::KeyDown:
        // Counts only a change from not held to held, but keeps a flag set earlier in the frame:
        // down, up, down leaves both the down and up flags true.
        m_keyDown[Index(event.Key)] = !m_keyHeld[Index(event.Key)] || m_keyDown[Index(event.Key)];
        m_keyHeld[Index(event.Key)] = true;
        break;
    case InputEventKind::KeyUp:
        m_keyUp[Index(event.Key)] = m_keyHeld[Index(event.Key)] || m_keyUp[Index(event.Key)];
        m_keyHeld[Index(event.Key)] = false;
        break;
    }
}

void Input::ApplyMouse(const InputEvent& event) {
    m_mousePosition = event.Position;
    const Source mouse{true, 0};
    const bool left = event.Button == 0;
    // A negative number wraps to a huge index here, so ValidButton must pass before it is used.
    const auto button = static_cast<std::size_t>(event.Button);
    switch (event.Kind) {
    case InputEventKind::MouseDown:
        if (!ValidButton(event.Button) || m_mouseHeld[button]) {
            return;
        }
        m_mouseHeld[button] = true;
        m_mouseDown[button] = true;
        // For a mouse event made from a touch only the button flags change; the finger events
        // already drive that touch.
        if (left && !event.FromTouch) {
            Begin(mouse, event.Position);
        }
        break;
    case InputEventKind::MouseUp:
        if (!ValidButton(event.Button) || !m_mouseHeld[button]) {
            return;
        }
        m_mouseHeld[button] = false;
        m_mouseUp[button] = true;
        if (left && !event.FromTouch) {
            End(mouse, event.Position, TouchPhase::Ended);
        }
        break;
    default:
        if (!event.FromTouch) {
            Move(mouse, event.Position);
        }
        break;
    }
}

void Input::Begin(Source from, glm::vec2 position) {
    // A finger that comes down again without having been seen to lift lost its up event.
    if (Tracked* stale = Find(from)) {
        // Once ended, the stale touch is skipped by Find, so later events of this source reach
        // only the new one.
        End(*stale, TouchPhase::Canceled);
    }
    Tracked touch;
    touch.State.FingerId = FreeFingerId();
    touch.State.Position = position;
    touch.From = from;
    m_touches.push_back(touch);
}

void Input::Move(Source from, glm::vec2 position) {
    Tracked* touch = Find(from);
    if (!touch || touch->State.Position == position) {
        return;
    }
    // A touch in its first frame follows the position but keeps Began and a zero delta. Later,
    // several moves add up: from x 10 to 14 to 20 gives a delta of 10.
    if (touch->State.Phase != TouchPhase::Began) {
        touch->State.DeltaPosition += position - touch->State.Position;
        touch->State.Phase = TouchPhase::Moved;
    }
    touch->State.Position = position;
}

void Input::End(Source from, glm::vec2 position, TouchPhase phase) {
    Tracked* touch = Find(from);
    if (!touch) {
        return;
    }
    if (touch->State.Phase != TouchPhase::Began) {
        touch->State.DeltaPosition += position - touch->State.Position;
    }
    touch->State.Position = position;
    // The last stretch of movement is already in the delta, so an ending touch can report both.
    End(*touch, phase);
}

void Input::End(Tracked& touch, TouchPhase phase) {
    if (touch.State.Phase == TouchPhase::Began) {
        touch.EndPending = true;
        touch.PendingPhase = phase;
    } else {
        touch.State.Phase = phase;
    }
}

Input::Tracked* Input::Find(Source from) {
    const auto it = std::find_if(m_touches.begin(), m_touches.end(), [&](const Tracked& touch) {
        // Touches that are over or about to be stay listed for a while, and the same finger may
        // already be down again; matching them would send its events to the old touch.
        return touch.From == from && !IsOver(touch.State.Phase) && !touch.EndPending;
    });
    return it == m_touches.end() ? nullptr : &*it;
}

int Input::FreeFingerId() const {
    int id = 0;
    // Ended touches still listed keep their ids taken. With 0 and 2 in use the answer is 1.
    while (std::any_of(m_touches.begin(), m_touches.end(),
                       [&](const Tracked& touch) { return touch.State.FingerId == id; })) {
        ++id;
    }
    return id;
}

} // namespace engine
