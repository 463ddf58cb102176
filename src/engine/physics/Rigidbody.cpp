#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

Rigidbody::Rigidbody() {
    if (Physics* physics = Physics::Running()) {
        physics->Add(*this);
    }
}

Rigidbody::~Rigidbody() {
    if (m_physics) {
        m_physics->Remove(*this);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (mode == ForceMode::Force) {
        m_force += force;
    } else {
        m_velocity += force / m_mass;
    }
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    AddForce(force, mode);
    const glm::vec3 torque = glm::cross(position - GetTransform()->Position(), force);
    if (mode == ForceMode::Force) {
        m_torque += torque;
    } else {
        m_angularVelocity += torque / Inertia();
    }
}

glm::vec3 Rigidbody::Inertia() const {
    glm::vec3 size{1.0f};
    if (const Collider* collider = GetGameObject()->GetComponent<Collider>()) {
        size = glm::max(collider->GetBounds().Size(), glm::vec3(1e-3f));
    }
    const glm::vec3 s2 = size * size;
    return m_mass / 12.0f * glm::vec3(s2.y + s2.z, s2.x + s2.z, s2.x + s2.y);
}

void Rigidbody::ApplyConstraints() {
    for (int axis = 0; axis < 3; ++axis) {
        if (m_constraints & (FreezePositionX << axis)) {
            m_velocity[axis] = 0.0f;
        }
    }
    if (m_constraints & FreezeRotation) {
        m_angularVelocity = glm::vec3(0.0f);
    }
}

void Rigidbody::Integrate(const glm::vec3& gravity, float dt) {
    const glm::vec3 acceleration = m_force / m_mass + (m_useGravity ? gravity : glm::vec3(0.0f));
    m_velocity += acceleration * dt;
    if (m_torque != glm::vec3(0.0f)) {
        m_angularVelocity += m_torque / Inertia() * dt;
    }
    m_force = glm::vec3(0.0f);
    m_torque = glm::vec3(0.0f);
    ApplyConstraints();
    Transform& transform = *GetTransform();
    transform.SetPosition(transform.Position() + m_velocity * dt);
    if (glm::dot(m_angularVelocity, m_angularVelocity) > 0.0f) {
        const glm::quat rotation = transform.Rotation();
        const glm::quat spin(0.0f, m_angularVelocity.x, m_angularVelocity.y, m_angularVelocity.z);
        transform.SetRotation(glm::normalize(rotation + spin * rotation * (0.5f * dt)));
    }
}

} // namespace engine
