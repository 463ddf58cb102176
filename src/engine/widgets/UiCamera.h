// The UI camera: each frame it hit-tests every touch against the enabled UI colliders
// and tells the hit objects' pointer receivers about presses, clicks and drags. It sits
// on the object tagged "UICamera"; screens and the hub input ask it what a point is over.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <array>
#include <glm/vec2.hpp>

namespace engine {

class BoxCollider2D;
class GameObject;
class World;

class UiCamera final : public Behaviour {
public:
    // A finger becomes a drag once it moves this far from where it went down: canvas
    // units, so 20 pixels on a 1080-wide screen and proportionally more on larger ones.
    static constexpr float DragThreshold = 20.0f;
    static constexpr int MaxTouches = 10;

    // The first enabled UI camera of the world, or null.
    static UiCamera* Main(const World& world);

    // The object whose collider is top-most at the screen point (pixels from the
    // bottom-left): on this camera's canvas, active, enabled, inside its panels' clips
    // and not faded out.
    GameObject* Raycast(const glm::vec2& screenPoint) const;
    bool IsOverUi(const glm::vec2& screenPoint) const { return Raycast(screenPoint) != nullptr; }
    // Whether there is a touch and the first one is over the UI.
    bool IsFirstTouchOverUi() const;
    // The object the finger went down on, while it is down; null otherwise.
    GameObject* PressedObject(int fingerId = 0) const;

    void Update() override;
    void OnDisable() override;

private:
    struct Press {
        int FingerId = -1;
        Handle<GameObject> Pressed;
        Handle<GameObject> DragTarget;
        glm::vec2 Start{0.0f};
        bool Dragging = false;
    };

    // Among the colliders on this camera's canvas (the root above it).
    BoxCollider2D* HitTest(const glm::vec2& canvasPoint) const;
    glm::vec2 ScreenSize() const;
    Press* Find(int fingerId);
    void Begin(int fingerId, const glm::vec2& position);
    void Move(Press& press, const glm::vec2& position, const glm::vec2& delta);
    void End(Press& press, const glm::vec2& position, bool canceled);

    std::array<Press, MaxTouches> m_presses;
};

} // namespace engine
