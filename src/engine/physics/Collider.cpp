/*
 * Ties a collider to the physics world and remembers which rigidbody carries it. Attaching
 * registers it with its transform, its object and the world; from then on a change merely queues
 * it, and the world reads the new shape at its next step. A hierarchy change also forgets the
 * remembered body, which is searched for again on demand.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::OnAttached() {
    GetTransform()->AddWatcher(*this);
    GetGameObject()->AddWatcher(*this);
    m_bodyKnown = false;
    Services().Physics.Add(*this);
}

Collider::~Collider() {
    // Null as well when the physics world went first, since its destructor clears this pointer in
    // each collider still registered.
    if (m_physics) {
        m_physics->Remove(*this);
    }
    if (Transform* transform = GetTransform()) {
        transform->RemoveWatcher(*this);
        GetGameObject()->RemoveWatcher(*this);
    }
}

void Collider::Changed() {
    if (m_physics) {
        m_physics->Queue(*this);
    }
}

void Collider::OnHierarchyChanged() {
    m_bodyKnown = false;
    Changed();
}

// A body marked for destruction no longer counts, as for GetComponent.
Rigidbody* Collider::AttachedRigidbody() const {
    // A null body with m_bodyKnown set is a valid answer, so a collider without one does not climb
    // the hierarchy on each call.
    if (!m_bodyKnown || (m_body && m_body->IsDestroyRequested())) {
        m_body = FindRigidbody();
        m_bodyKnown = true;
    }
    return m_body;
}

Rigidbody* Collider::FindRigidbody() const {
    for (const Transform* t = GetTransform(); t; t = t->Parent()) {
        if (Rigidbody* body = t->GetGameObject()->GetComponent<Rigidbody>()) {
            return body;
        }
    }
    return nullptr;
}

void Collider::LoadShared(const FieldReader& fields) {
    m_center = fields.GetOr<glm::vec3>("Center", m_center);
    m_isTrigger = fields.GetOr<bool>("IsTrigger", m_isTrigger);
    m_enabled = fields.GetOr<bool>("Enabled", m_enabled);
    Changed();
}

float Collider::NonNegative(const FieldReader& fields, std::string_view key, float fallback) {
    const float value = fields.GetOr<float>(key, fallback);
    if (value < 0.0f) {
        fields.Fail(key, "must not be negative");
    }
    return value;
}

bool Collider::IsLive() const {
    const GameObject* object = GetGameObject();
    return m_enabled && !IsDestroyRequested() && object && object->ActiveInHierarchy() &&
           !object->IsDestroyRequested();
}

} // namespace engine
