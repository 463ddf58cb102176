#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() {
    if (Physics* physics = Physics::Running()) {
        physics->Add(*this);
    }
}

Collider::~Collider() {
    if (m_physics) {
        m_physics->Remove(*this);
    }
}

Rigidbody* Collider::AttachedRigidbody() const {
    for (const Transform* t = GetTransform(); t; t = t->Parent()) {
        if (Rigidbody* body = t->GetGameObject()->GetComponent<Rigidbody>()) {
            return body;
        }
    }
    return nullptr;
}

bool Collider::IsLive() const {
    const GameObject* object = GetGameObject();
    return m_enabled && !IsDestroyRequested() && object && object->ActiveInHierarchy() &&
           !object->IsDestroyRequested();
}

} // namespace engine
