#include "course/obstacle/NearTriggerCollider.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "frame/GlobalIntConst.h"

void NearTriggerCollider::Load(const engine::FieldReader& fields) {
    IgnoreBigBuff = fields.GetOr<bool>("IgnoreBigBuff", false);
}

void NearTriggerCollider::ReArm() {
    m_firstTrigger = true;
    if (const engine::Transform* parent = GetTransform()->Parent()) {
        if (engine::Animator* animator = parent->GetGameObject()->GetComponent<engine::Animator>()) {
            animator->SetBool(GlobalIntConst::Trigger, false);
        }
    }
}
