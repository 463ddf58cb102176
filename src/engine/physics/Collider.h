// The base of the collider components: trigger and enabled flags, a local centre, and
// the world shape that follows the object's transform. Colliders join the physics world
// of their object's engine when attached and watch their transform and object, so that the
// physics world reworks only what moved or changed; game code reads their bounds and closest points.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shape.h"

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace engine {

class FieldReader;
class Physics;
class Rigidbody;

class Collider : public Component, private TransformWatcher, private GameObjectWatcher {
public:
    ~Collider() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool trigger) {
        m_isTrigger = trigger;
        Changed();
    }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) {
        m_enabled = enabled;
        Changed();
    }
    const glm::vec3& Center() const { return m_center; }
    void SetCenter(const glm::vec3& center) {
        m_center = center;
        Changed();
    }

    Bounds GetBounds() const { return WorldShape().GetBounds(); }
    glm::vec3 ClosestPoint(const glm::vec3& point) const { return WorldShape().ClosestPoint(point); }
    // The body this collider moves with: on its object or the nearest ancestor. Found
    // once and found again when the hierarchy above changes or a body joins or leaves it.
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
    // Tells the physics world that the shape or the trigger flag changed.
    void Changed();

private:
    friend class Physics;

    void OnAttached() override;
    void OnWorldPoseChanged() override { Changed(); }
    void OnHierarchyChanged() override;
    void OnActiveOrLayerChanged() override { Changed(); }
    Rigidbody* FindRigidbody() const;

    Physics* m_physics = nullptr;
    std::size_t m_physicsIndex = 0;
    glm::vec3 m_center{0.0f};
    glm::vec3 m_previousCenter{0.0f};
    bool m_hasPrevious = false;
    bool m_resetContacts = false;
    bool m_isTrigger = false;
    bool m_enabled = true;

    // What the physics world last found of this collider: kept while nothing changes.
    mutable Rigidbody* m_body = nullptr;
    mutable bool m_bodyKnown = false;
    bool m_live = false;
    bool m_queued = false;
    int m_layer = 0;
    std::int32_t m_proxy = -1;
    // The colliders whose fattened bounds in the broad phase meet this one's.
    std::vector<Collider*> m_near;
    std::size_t m_queueIndex = 0;
    std::size_t m_entryIndex = 0;
    std::uint64_t m_entryStep = 0;
    std::uint64_t m_activeStep = 0;
    Shape m_shape;
    Bounds m_bounds;
};

} // namespace engine
