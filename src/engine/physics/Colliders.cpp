/*
 * Reads the box, sphere and capsule sizes from scene fields and builds their world shapes. A shape
 * is computed afresh from the transform on each call, with the scale made absolute so that
 * mirroring gives no negative sizes.
 */
#include "engine/assets/FieldReader.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

void BoxCollider::Load(const FieldReader& fields) {
    // This queues the collider before its size is read, which is fine because queueing does not
    // read the shape.
    LoadShared(fields);
    m_size = fields.GetOr<glm::vec3>("Size", m_size);
    if (glm::any(glm::lessThan(m_size, glm::vec3(0.0f)))) {
        fields.Fail("Size", "must not be negative");
    }
}

void SphereCollider::Load(const FieldReader& fields) {
    LoadShared(fields);
    m_radius = NonNegative(fields, "Radius", m_radius);
}

void CapsuleCollider::Load(const FieldReader& fields) {
    static constexpr std::array<std::string_view, 3> Axes{"X", "Y", "Z"};
    LoadShared(fields);
    m_radius = NonNegative(fields, "Radius", m_radius);
    m_height = NonNegative(fields, "Height", m_height);
    if (fields.Has("Direction")) {
        m_axis = fields.GetEnum("Direction", Axes);
    }
}

Shape BoxCollider::WorldShape() const {
    const Transform& t = *GetTransform();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    return Shape::Box(t.TransformPoint(Center()), t.Rotation(), m_size * 0.5f * scale);
}

Shape SphereCollider::WorldShape() const {
    const Transform& t = *GetTransform();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    // The largest scale wins, as the shape must stay round: radius 0.5 under scale (1, 2, 3) gives
    // 1.5.
    return Shape::Sphere(t.TransformPoint(Center()), m_radius * std::max({scale.x, scale.y, scale.z}));
}

Shape CapsuleCollider::WorldShape() const {
    const Transform& t = *GetTransform();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    // SetAxis stores any int, and one outside 0 to 2 would index past the vectors below.
    const int axis = std::clamp(m_axis, 0, 2);
    const float radius = m_radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Half the distance between the cap centres: height 2 and radius 0.5 unscaled give 0.5. A
    // height below twice the radius gives 0, leaving a sphere.
    const float reach = std::max(0.0f, m_height * scale[axis] * 0.5f - radius);
    glm::vec3 local{0.0f};
    local[axis] = 1.0f;
    const glm::vec3 direction = t.Rotation() * local;
    const glm::vec3 center = t.TransformPoint(Center());
    return Shape::Capsule(center - direction * reach, center + direction * reach, radius);
}

} // namespace engine
