/*
 * Turns contacts into bull messages and picks the direction of flight from the z gap between the
 * leader and the bull. Start stores a handle to the leader's transform, and OnContact resolves it
 * again at each character hit.
 */
#include "course/obstacle/BullCollider.h"

#include "course/ai/CourseLeader.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"

void BullCollider::Start() {
    m_characterControllerTransform = CourseLeaderTransform();
}

BullFlyState BullCollider::FlyStateFor(float leaderZ, float bullZ) {
    // With the leader at z 5 and the bull at 2 the gap is 3, which gives FlyRight; a gap of
    // exactly 2 still gives FlyBack.
    const float dz = leaderZ - bullZ;
    if (dz > SideDistance) {
        return BullFlyState::FlyRight;
    }
    if (dz < -SideDistance) {
        return BullFlyState::FlyLeft;
    }
    return BullFlyState::FlyBack;
}

void BullCollider::OnContact(engine::Collider* other) {
    if (other == nullptr) {
        return;
    }
    if (Util::TagCompare(*other, TagType::Character)) {
        const engine::Transform* leader = m_characterControllerTransform.Get();
        // Without a leader the bull's own z stands in, so the gap is 0 and the bull flies back.
        const float leaderZ = leader != nullptr ? leader->Position().z : GetTransform()->Position().z;
        NotificationUtil::BullColliderCharacter(ObjectId, other,
                                                FlyStateFor(leaderZ, GetTransform()->Position().z));
    } else if (Util::TagCompare(*other, TagType::MonkeyBuffCollider) ||
               Util::TagCompare(*other, TagType::DinoRock)) {
        NotificationUtil::BullFly(ObjectId, BullFlyState::FlyBack);
    }
}
