/*
 * Switches the flight animation through one animator bool and guards its end with HasEnd. The flag
 * starts true, so an end with no StartFly before it does nothing; after a start, whichever of
 * QuickEndFly and EndFly comes first shows the effect, and later calls return at once.
 */
#include "course/obstacle/BulletAnimatorController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/GlobalIntConst.h"
#include "frame/bus/NotificationUtil.h"

#include <glm/gtc/quaternion.hpp>

namespace {

constexpr float HitEffectTime = 2.0f;

void SetTrigger(engine::GameObject* object, bool value) {
    // An object without an animator is skipped, while HasEnd still follows the flight.
    if (engine::Animator* animator = object->GetComponent<engine::Animator>()) {
        animator->SetBool(GlobalIntConst::Trigger, value);
    }
}

} // namespace

void BulletAnimatorController::StartFly() {
    SetTrigger(GetGameObject(), true);
    HasEnd = false;
}

void BulletAnimatorController::QuickEndFly(const glm::vec3& position) {
    if (HasEnd) {
        return;
    }
    HasEnd = true;
    NotificationUtil::EffectAdd("bulletHitEffect", position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), HitEffectTime,
                                nullptr);
    SetTrigger(GetGameObject(), false);
}

void BulletAnimatorController::EndFly() {
    QuickEndFly(GetTransform()->Position());
}
