// The trigger ahead of an obstacle (crab, chomper, skeletons, shark, magma, meteor,
// mammoth) that starts its animation when the runner comes near: the first contact with the
// queue after a spawn sets its parent's animator bool Trigger, once. Armed when its object
// starts and re-armed by the obstacle's package on return.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Collider;
class FieldReader;
} // namespace engine

class NearTriggerCollider final : public engine::Behaviour {
public:
    // Scene field "IgnoreBigBuff".
    void Load(const engine::FieldReader& fields);
    void Start() override { m_firstTrigger = true; }
    void OnTriggerEnter(engine::Collider* other) override;

    // Armed again, the parent's animator bool Trigger false.
    void ReArm();
    bool IsArmed() const { return m_firstTrigger; }

    // Stays armed while the big buff is on.
    bool IgnoreBigBuff = false;

private:
    engine::Animator* ParentAnimator() const;

    bool m_firstTrigger = true;
};
