// The root of a UI canvas: the 1080 x 1920 portrait design canvas, origin at its centre,
// y up, fitted whole into the screen. Widgets below it are laid out in canvas units; the
// UI renderer and the UI camera's hit test convert between canvas units and screen pixels here.
#pragma once

#include "engine/core/Behaviour.h"

#include <glm/glm.hpp>

namespace engine {

class World;

class UiRoot final : public Behaviour {
public:
    static constexpr float DesignWidth = 1080.0f;
    static constexpr float DesignHeight = 1920.0f;

    // Screen pixels per canvas unit: the design canvas fits the screen and is centred on it.
    static float Scale(const glm::vec2& screenSize);
    // The canvas area the screen shows: the design canvas, widened or heightened to the
    // screen's shape.
    static glm::vec2 VisibleSize(const glm::vec2& screenSize);
    // Screen points are pixels from the bottom-left corner of the screen.
    glm::vec2 ScreenToCanvas(const glm::vec2& screen, const glm::vec2& screenSize) const;
    glm::vec2 CanvasToScreen(const glm::vec2& canvas, const glm::vec2& screenSize) const;

    // World to canvas: the inverse of this root's transform (roots normally sit at the origin).
    glm::mat4 WorldToCanvas() const;

    // The first active root of the world, or null.
    static UiRoot* Main(const World& world);
};

} // namespace engine
