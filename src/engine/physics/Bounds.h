// An axis-aligned box in world space, the bounds of a collider.
// Colliders report theirs; the physics world's broad phase and callers that need a
// quick extent (spawners, cameras) read them.
#pragma once

#include <glm/glm.hpp>

namespace engine {

struct Bounds {
    glm::vec3 Min{0.0f};
    glm::vec3 Max{0.0f};

    glm::vec3 Center() const { return (Min + Max) * 0.5f; }
    glm::vec3 Size() const { return Max - Min; }
    bool Intersects(const Bounds& other) const {
        return Min.x <= other.Max.x && other.Min.x <= Max.x && Min.y <= other.Max.y && other.Min.y <= Max.y &&
               Min.z <= other.Max.z && other.Min.z <= Max.z;
    }
    Bounds Merged(const Bounds& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    Bounds Translated(const glm::vec3& offset) const { return {Min + offset, Max + offset}; }
};

} // namespace engine
