// The hub's input, made when the hub driver starts and ticked every frame while the hub
// runs. The platform's back key becomes OnClickAndroidBackButton, even while a finger is on
// the screens. Otherwise, unless the first touch is over a screen widget, that touch is a
// swipe that pans the whole-hub view from where it began, or, released where it went down,
// a tap that picks what the hub camera sees there: an island, a character, a coin pile, a
// vending machine, or the sea to step back.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

#include <glm/vec2.hpp>

namespace engine {
struct Ray;
class World;
} // namespace engine

class EduInputManager {
public:
    // Screen pixels per world unit of the pan.
    static constexpr float PixelsPerUnit = 3.3f;

    // Taps are cast through the main camera `world` has now (the hub camera) and hit the
    // screens' widgets of its UI camera.
    explicit EduInputManager(const engine::World& world);

    void Update();
    // Whether there is a touch and the first one is over a screen widget.
    bool HitUI() const;
    void MobileInput();
    void OnSwipeStart();
    void OnSwipe(const glm::vec2& position);
    void OnSwipeEnd(const glm::vec2& position);
    // What a tap along `ray` does in the hub's current view.
    void HitHappen(const engine::Ray& ray);

    // A release nearer than this to where the finger went down is a tap: 0.1 pixel on a
    // 480-pixel-wide screen, in proportion on others.
    static float TapDistance(int screenWidth) { return static_cast<float>(screenWidth) * 0.1f / 480.0f; }

private:
    const engine::World& m_world;
    engine::Handle<engine::Camera> m_camera;
    glm::vec2 m_startPosition{0.0f};
};
