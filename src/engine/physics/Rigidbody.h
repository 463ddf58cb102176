// A body the physics world moves at each fixed step: mass, velocity, spin, gravity,
// forces and frozen axes. Kinematic bodies are moved by their transform alone. Game code
// adds it to objects with colliders; the physics world integrates it.
#pragma once

#include "engine/core/Component.h"

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

class FieldReader;
class Physics;

enum class ForceMode { Force, Impulse };

// Axes a body may not move along or turn about; combine with |.
enum RigidbodyConstraints : std::uint32_t {
    FreezeNone = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotation = 1u << 3,
};

class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool kinematic) { m_isKinematic = kinematic; }
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool useGravity) { m_useGravity = useGravity; }
    float Mass() const { return m_mass; }
    void SetMass(float mass) { m_mass = mass > 1e-6f ? mass : 1e-6f; }
    const glm::vec3& Velocity() const { return m_velocity; }
    void SetVelocity(const glm::vec3& velocity) { m_velocity = velocity; }
    // In radians per second, in world space.
    const glm::vec3& AngularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(const glm::vec3& velocity) { m_angularVelocity = velocity; }
    std::uint32_t Constraints() const { return m_constraints; }
    void SetConstraints(std::uint32_t constraints) { m_constraints = constraints; }

    // Scene fields: Mass (above 0), UseGravity, IsKinematic, and Constraints as a bit mask
    // or a list of the names below ("FreezePositionX" ... "FreezeRotation").
    void Load(const FieldReader& fields);

    // A force for the next fixed step (Force), or a change of momentum now (Impulse).
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // The same, applied at a world point: off the body's position it also turns the body.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode = ForceMode::Force);

private:
    friend class Physics;

    // Joins the physics world of the object's engine.
    void OnAttached() override;
    // One fixed step of semi-implicit Euler integration for a dynamic body.
    void Integrate(const glm::vec3& gravity, float dt);
    // The diagonal inertia of a solid box the size of the body's colliders.
    glm::vec3 Inertia() const;
    void ApplyConstraints();

    Physics* m_physics = nullptr;
    std::size_t m_physicsIndex = 0;
    // Whether the physics world has seen this body marked for destruction.
    bool m_destroySeen = false;
    bool m_isKinematic = false;
    bool m_useGravity = true;
    float m_mass = 1.0f;
    std::uint32_t m_constraints = FreezeNone;
    glm::vec3 m_velocity{0.0f};
    glm::vec3 m_angularVelocity{0.0f};
    glm::vec3 m_force{0.0f};
    glm::vec3 m_torque{0.0f};
};

} // namespace engine
