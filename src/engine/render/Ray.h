// A half-line in world space: an origin and a unit direction. Cameras make them from
// screen points (Camera::ScreenPointToRay); game code hands them to Physics::Raycast.
#pragma once

#include <glm/vec3.hpp>

namespace engine {

struct Ray {
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};

    glm::vec3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

} // namespace engine
