/*
 * Reacts to colliders tagged CharacterController: it ends the flight through the controller found
 * in Awake, then counts the hit and posts the notification, neither of which depends on that
 * controller being there.
 */
#include "course/obstacle/BulletCollider.h"

#include "course/obstacle/BulletAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"
#include "run/state/RunStateManager.h"

#include <glm/glm.hpp>

void BulletCollider::Awake() {
    m_controller = GetGameObject()->GetComponent<BulletAnimatorController>();
}

void BulletCollider::OnContact(engine::Collider* other) {
    if (other == nullptr || !Util::TagCompare(*other, TagType::CharacterController)) {
        return;
    }
    const engine::Bounds bounds = other->GetBounds();
    if (BulletAnimatorController* controller = m_controller.Get()) {
        // Clamping gives the point of the box nearest to the bullet: at x 5 against a box from 1
        // to 3, the effect shows at 3.
        controller->QuickEndFly(glm::clamp(GetTransform()->Position(), bounds.Min, bounds.Max));
    }
    RunStateManager::Current().Record->AddSpecialItemClickNewCharacterNum();
    NotificationUtil::BulletColliderCharacter(other);
}
