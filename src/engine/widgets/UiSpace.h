// Where an object of the UI sits on the canvas: the matrix from its own space to canvas
// units, the panel and canvas root above it, and the spring the scrolling widgets ease
// with. Used by the hit areas, the UI camera, scroll views and centring.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Panel;
class Transform;
class UiRoot;

struct UiPlacement {
    // Object space to canvas units (to world units when no root is above).
    glm::mat4 ToCanvas{1.0f};
    // The nearest panel on the object or above it, or null.
    Panel* NearestPanel = nullptr;
    UiRoot* Root = nullptr;
};

// One walk up the hierarchy.
UiPlacement LocateOnCanvas(const Transform& transform);

// The screen point (pixels from the bottom-left) in canvas units, as UiRoot maps it.
glm::vec2 ScreenToCanvas(const glm::vec2& screen, const glm::vec2& screenSize);

// Eases `current` toward `target` for `seconds`: the gap shrinks by the factor
// exp(-strength * seconds) and closes exactly once it is under half a unit.
glm::vec3 SpringStep(const glm::vec3& current, const glm::vec3& target, float strength, float seconds);

} // namespace engine
