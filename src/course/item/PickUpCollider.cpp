/*
 * Keeps the once-per-spawn rule: Take sets a flag that OnEnable clears, so further contacts are
 * refused until the pick-up is enabled again.
 */
#include "course/item/PickUpCollider.h"

#include "course/ai/CourseLeader.h"
#include "frame/bus/NotificationUtil.h"

bool PickUpCollider::Take(const engine::Collider* other) {
    // A null collider is refused without using up the spawn.
    if (m_taken || other == nullptr) {
        return false;
    }
    m_taken = true;
    return true;
}

engine::Transform* PickUpCollider::Leader() {
    return CourseLeaderTransform();
}

void PickUpCollider::EffectAtLeader(const char* effectName, float seconds) {
    NotificationUtil::EffectAdd(effectName, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), seconds,
                                Leader());
}
