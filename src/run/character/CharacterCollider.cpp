/*
 * Solid and trigger contacts are posted as the same message with the owner's element id, so both
 * kinds reach the receiver alike.
 */
#include "run/character/CharacterCollider.h"

#include "frame/bus/NotificationUtil.h"

void CharacterCollider::OnCollisionEnter(engine::Collider* other) {
    if (other != nullptr) {
        NotificationUtil::CharacterCollider(BelongElementId, other, MessageType::CharacterCollider);
    }
}

void CharacterCollider::OnTriggerEnter(engine::Collider* other) {
    if (other != nullptr) {
        NotificationUtil::CharacterCollider(BelongElementId, other, MessageType::CharacterCollider);
    }
}
