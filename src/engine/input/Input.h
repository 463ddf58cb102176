// The frame's input state: the touches (the left mouse button is a touch too), the mouse
// buttons and position, and the keys. The engine feeds it the backend's events in the input
// phase; engine modules read it through their world, scripts through Input::Get.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace engine {

class Input {
public:
    static constexpr int MouseButtons = 3;
    static constexpr int KeyCount = static_cast<int>(KeyCode::DownArrow) + 1;

    // The input of the running engine, for game code.
    static Input& Get();

    // Starts a frame: drops the touches that ended last frame, marks the others
    // stationary, then applies `events` in order.
    void BeginFrame(std::span<const InputEvent> events);
    // Cancels every touch on the screen, as when the application loses focus mid-drag.
    void CancelTouches();

    // Touches in the order they began. Finger ids are the lowest ones not in use.
    int TouchCount() const { return static_cast<int>(m_touches.size()); }
    const Touch& GetTouch(int index) const;

    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // In pixels from the bottom-left corner.
    glm::vec2 MousePosition() const { return m_mousePosition; }

    bool GetKey(KeyCode key) const { return m_keyHeld[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return m_keyDown[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return m_keyUp[Index(key)]; }

    // The platform's back key: Escape on every platform (a phone's back button arrives as
    // Escape). The run and the hub read it here, so one place says which key it is.
    static constexpr KeyCode BackKey = KeyCode::Escape;
    bool GetBackKeyDown() const { return GetKeyDown(BackKey); }

private:
    // Where a touch comes from: a finger of the device, or the left mouse button.
    struct Source {
        bool Mouse = false;
        std::int64_t Finger = 0;
        bool operator==(const Source&) const = default;
    };
    struct Tracked {
        Touch State;
        Source From;
        // A touch that began and ended in one frame reads Began first and ends the frame after.
        bool EndPending = false;
        TouchPhase PendingPhase = TouchPhase::Ended;
    };

    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    static bool IsOver(TouchPhase phase) {
        return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    }

    void Apply(const InputEvent& event);
    void ApplyMouse(const InputEvent& event);
    void Begin(Source from, glm::vec2 position);
    void Move(Source from, glm::vec2 position);
    void End(Source from, glm::vec2 position, TouchPhase phase);
    void End(Tracked& touch, TouchPhase phase);
    Tracked* Find(Source from);
    int FreeFingerId() const;

    std::vector<Tracked> m_touches;
    std::array<bool, MouseButtons> m_mouseHeld{};
    std::array<bool, MouseButtons> m_mouseDown{};
    std::array<bool, MouseButtons> m_mouseUp{};
    glm::vec2 m_mousePosition{0.0f};
    std::array<bool, KeyCount> m_keyHeld{};
    std::array<bool, KeyCount> m_keyDown{};
    std::array<bool, KeyCount> m_keyUp{};
};

} // namespace engine
