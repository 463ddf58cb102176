#include "course/obstacle/NearTriggerCollider.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "frame/GlobalIntConst.h"
#include "frame/config/GameGlobalConfig.h"

void NearTriggerCollider::Load(const engine::FieldReader& fields) {
    IgnoreBigBuff = fields.GetOr<bool>("IgnoreBigBuff", false);
}

engine::Animator* NearTriggerCollider::ParentAnimator() const {
    const engine::Transform* parent = GetTransform()->Parent();
    return parent != nullptr ? parent->GetGameObject()->GetComponent<engine::Animator>() : nullptr;
}

// Any contact wakes the obstacle. The box reaches across every lane, so it sits on the
// sensor layer, which meets only the runner's colliders (the animals, the monkey troop, the
// rock ride), never the rocks, crabs or triggers of the obstacles beside it.
void NearTriggerCollider::OnTriggerEnter(engine::Collider* other) {
    if (!m_firstTrigger || other == nullptr) {
        return;
    }
    if (IgnoreBigBuff && GameGlobalConfig::Instance()->BigTime) {
        return;
    }
    m_firstTrigger = false;
    if (engine::Animator* animator = ParentAnimator()) {
        animator->SetBool(GlobalIntConst::Trigger, true);
    }
}

void NearTriggerCollider::ReArm() {
    m_firstTrigger = true;
    if (engine::Animator* animator = ParentAnimator()) {
        animator->SetBool(GlobalIntConst::Trigger, false);
    }
}
