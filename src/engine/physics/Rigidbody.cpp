/*
 * Loads a body's settings, gathers the forces put on it and advances its transform by one step.
 * Force-mode calls add up in m_force and m_torque until Integrate turns them into velocity and
 * clears them, while Impulse calls change the velocities at once. Integrate applies the
 * constraints after updating the velocities and before moving the transform, so a velocity set on
 * a frozen axis lasts only until then.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

void Rigidbody::OnAttached() {
    Services().Physics.Add(*this);
}

Rigidbody::~Rigidbody() {
    if (m_physics) {
        m_physics->Remove(*this);
    }
}

void Rigidbody::Load(const FieldReader& fields) {
    static constexpr std::array<std::string_view, 4> Names{"FreezePositionX", "FreezePositionY",
                                                           "FreezePositionZ", "FreezeRotation"};
    const float mass = fields.GetOr<float>("Mass", m_mass);
    // Negated so that NaN, which fails the comparison, is refused along with zero and negatives.
    if (!(mass > 0.0f)) {
        fields.Fail("Mass", "must be above 0");
    }
    SetMass(mass);
    m_useGravity = fields.GetOr<bool>("UseGravity", m_useGravity);
    m_isKinematic = fields.GetOr<bool>("IsKinematic", m_isKinematic);
    if (!fields.Has("Constraints")) {
        return;
    }
    if (fields.Node().at("Constraints").is_array()) {
        // A list replaces the whole mask, so a name left out is not frozen.
        m_constraints = FreezeNone;
        for (const std::string& name : fields.Get<std::vector<std::string>>("Constraints")) {
            const auto it = std::find(Names.begin(), Names.end(), name);
            if (it == Names.end()) {
                fields.Fail("Constraints", "names an unknown constraint '" + name + "'");
            }
            // The index in Names is the bit number, so Names must keep the enum's order:
            // FreezePositionZ at index 2 gives 4.
            m_constraints |= 1u << (it - Names.begin());
        }
        return;
    }
    const int mask = fields.Get<int>("Constraints");
    if (mask < 0 || mask >= (1 << Names.size())) {
        fields.Fail("Constraints", "is out of range");
    }
    m_constraints = static_cast<std::uint32_t>(mask);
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
    // The arm starts at the body's position, so a force along that line gives no torque.
    const glm::vec3 torque = glm::cross(position - GetTransform()->Position(), force);
    if (mode == ForceMode::Force) {
        m_torque += torque;
    } else {
        m_angularVelocity += torque / Inertia();
    }
}

// Sides get a floor of 1e-3 because callers divide by the result. Without a collider the box is 1
// on a side: mass 6 gives 6 / 12 * 2 = 1 on each axis.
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
    // Gravity is already an acceleration, so mass does not divide it.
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
        // The spin multiplies from the left because it is in world space; the sum lengthens the
        // quaternion, so it is normalised.
        transform.SetRotation(glm::normalize(rotation + spin * rotation * (0.5f * dt)));
    }
}

} // namespace engine
