/*
 * Turns a physics contact into one of two notifications, picked by the tag of the other collider
 * and sent through function pointers that each subclass hands to the base constructor. Collision
 * and trigger entries both end in OnContact, so one handler serves either kind of collider.
 */
#include "course/obstacle/BeastCollider.h"

#include "engine/assets/FieldReader.h"
#include "engine/physics/Collider.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"

void BeastCollider::Load(const engine::FieldReader& fields) {
    ObjectId = fields.GetOr<int>("ObjectId", 0);
}

void BeastCollider::OnContact(engine::Collider* other) {
    if (other == nullptr) {
        return;
    }
    // Character is tested first, so one contact is reported as a meeting or as a death, not both.
    if (Util::TagCompare(*other, TagType::Character)) {
        m_messages.MetCharacter(ObjectId, other);
    } else if (Util::TagCompare(*other, TagType::ItemBody) ||
               Util::TagCompare(*other, TagType::MonkeyBuffCollider) ||
               Util::TagCompare(*other, TagType::DinoRock)) {
        m_messages.Dead(ObjectId);
    }
}

SharkCollider::SharkCollider()
    : BeastCollider({&NotificationUtil::SharkColliderCharacter, &NotificationUtil::SharkDead}) {}

MammothCollider::MammothCollider()
    : BeastCollider({&NotificationUtil::MammothColliderCharacter, &NotificationUtil::MammothDead}) {}
