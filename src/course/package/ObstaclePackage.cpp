/*
 * Keeps the rock body's resting place and puts the body back there on return. The collider is
 * switched on at spawn, not on return, so a waiting rock may still have it off. A rebuild reads
 * the new body and its place again.
 */
#include "course/package/ObstaclePackage.h"

#include "course/package/PackageParts.h"
#include "engine/physics/Collider.h"
#include "pools/PrefabElement.h"

ObstaclePackage::ObstaclePackage(PrefabElement* element) : AiPackage(element, ObjectType::Obstacle) {
    ReadBody();
}

void ObstaclePackage::ReadBody() {
    engine::Transform* body = packageparts::Child(*m_element, 0);
    if (body == nullptr) {
        packageparts::LogMissing(*m_element, "rock body (first child)");
    }
    m_body = body;
    m_bodyLocalPosition = body ? body->LocalPosition() : glm::vec3(0.0f);
}

void ObstaclePackage::UpdatePackage(PrefabElement* newElement) {
    const bool wasOn = RebindAi(newElement);
    ReadBody();
    // RebindAi leaves the AI off, so a boulder rebuilt while shown needs it switched on again to
    // go on removing itself.
    if (wasOn) {
        AiOn();
    }
}

void ObstaclePackage::UsePackage() {
    // A rock knocked in its last spawn meets the runners again where it is placed now.
    if (engine::Transform* body = m_body.Get()) {
        if (engine::Collider* collider = body->GetGameObject()->GetComponent<engine::Collider>()) {
            collider->SetEnabled(true);
        }
    }
    AiOn();
}

void ObstaclePackage::ResetPackage() {
    if (engine::Transform* body = m_body.Get()) {
        body->SetLocalPosition(m_bodyLocalPosition);
    }
    AiOffAndReset();
}
