// The base of the collider components: trigger and enabled flags, a local centre, and
// the world shape that follows the object's transform. Colliders join the physics world
// of their object's engine when attached; game code reads their bounds and closest points.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shape.h"

#include <cstddef>
#include <glm/glm.hpp>
#include <string_view>

namespace engine {

class FieldReader;
class Physics;
class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool trigger) { m_isTrigger = trigger; }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    const glm::vec3& Center() const { return m_center; }
    void SetCenter(const glm::vec3& center) { m_center = center; }

    Bounds GetBounds() const { return WorldShape().GetBounds(); }
    glm::vec3 ClosestPoint(const glm::vec3& point) const { return WorldShape().ClosestPoint(point); }
    // The body this collider moves with: on its object or the nearest ancestor.
    Rigidbody* AttachedRigidbody() const;
    // Takes part in contacts and ray casts: enabled, on an active object, not being destroyed.
    bool IsLive() const;
    // The collider in world space, from the object's position, rotation and lossy scale.
    virtual Shape WorldShape() const = 0;

protected:
    Collider() = default;
    // The fields every collider reads from scene files: Center, IsTrigger, Enabled.
    void LoadShared(const FieldReader& fields);
    // A size field of a collider, which may not be negative.
    static float NonNegative(const FieldReader& fields, std::string_view key, float fallback);

private:
    friend class Physics;

    void OnAttached() override;

    Physics* m_physics = nullptr;
    std::size_t m_physicsIndex = 0;
    glm::vec3 m_center{0.0f};
    glm::vec3 m_previousCenter{0.0f};
    bool m_hasPrevious = false;
    bool m_resetContacts = false;
    bool m_isTrigger = false;
    bool m_enabled = true;
};

} // namespace engine
