/*
 * Turns the leader's touch into one of two outcomes, chosen by the character id. An ordinary
 * animal is posted to join the queue under its element id; the special character is hidden,
 * replaced by a puff, and reported to the level as the end of its rescue.
 */
#include "run/character/CharacterControllerBoxCollider.h"

#include "data/CharacterElementData.h"
#include "engine/core/Transform.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"
#include "run/state/RunStateManager.h"

namespace {

constexpr float DeadEffectSeconds = 2.0f;

} // namespace

void CharacterControllerBoxCollider::OnTriggerEnter(engine::Collider* other) {
    // Other things touch this box too; only the collider tagged as the main controller counts.
    if (other == nullptr || !Util::TagCompare(*other, TagType::CharacterMainController)) {
        return;
    }
    if (CharacterElementId != CharacterElementData::SpecialCharacterId) {
        NotificationUtil::CharacterQueueAdd(BelongElementId);
        return;
    }
    NotificationUtil::HideCharacterElement(BelongElementId);
    // Read after the hide: the puff shows where the box stands then.
    NotificationUtil::EffectAdd("characterDeadEffect", GetTransform()->Position(),
                                glm::quat(1.0f, 0.0f, 0.0f, 0.0f), DeadEffectSeconds, nullptr);
    RunStateManager::Current().Level->EndSaveCharacter();
}
