// World-space collision geometry: a core (a segment, which may be a single point, or an
// oriented box) grown by a radius. Colliders build one from their transform; the physics
// world tests pairs of them for overlap and casts rays against them.
#pragma once

#include "engine/physics/Bounds.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace engine {

struct ShapeHit {
    float Distance = 0.0f;
    glm::vec3 Normal{0.0f};
};

// How deep one shape sits in another, and the unit direction that moves the first out.
struct Penetration {
    glm::vec3 Normal{0.0f, 1.0f, 0.0f};
    float Depth = 0.0f;
};

struct Shape {
    enum class Kind { Segment, Box };

    static Shape Sphere(const glm::vec3& center, float radius);
    static Shape Capsule(const glm::vec3& start, const glm::vec3& end, float radius);
    static Shape Box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents);

    glm::vec3 Center() const { return Type == Kind::Box ? A : (A + B) * 0.5f; }
    Bounds GetBounds() const;
    // The smallest full extent: how far the shape may move between two samples of a sweep.
    float Thickness() const;
    Shape Translated(const glm::vec3& offset) const;
    // The point of the shape nearest `point` (the point itself when inside).
    glm::vec3 ClosestPoint(const glm::vec3& point) const;
    // The first surface crossed by a ray of unit direction from an origin outside the shape.
    std::optional<ShapeHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance) const;
    bool IsSphere() const { return Type == Kind::Segment && A == B; }

    Kind Type = Kind::Segment;
    glm::vec3 A{0.0f}; // segment start, or box centre
    glm::vec3 B{0.0f}; // segment end
    glm::mat3 Axes{1.0f};
    glm::vec3 Half{0.0f};
    float Radius = 0.0f;
};

bool Overlaps(const Shape& a, const Shape& b);
// For overlapping shapes, the shortest move of `a` (along Normal, by Depth) that leaves
// it touching `b`; nothing when they are apart.
std::optional<Penetration> Penetrate(const Shape& a, const Shape& b);

} // namespace engine
