// The trigger ahead of an obstacle (crab, chomper, skeletons, shark, magma, meteor,
// mammoth) that starts its animation when the runner comes near. Armed when its object
// starts and re-armed by the obstacle's package on return; it waits armed until the
// obstacles' contacts arrive.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class NearTriggerCollider final : public engine::Behaviour {
public:
    // Scene field "IgnoreBigBuff".
    void Load(const engine::FieldReader& fields);
    void Start() override { m_firstTrigger = true; }

    // Armed again, the parent's animator bool Trigger false.
    void ReArm();
    bool IsArmed() const { return m_firstTrigger; }

    bool IgnoreBigBuff = false;

private:
    bool m_firstTrigger = true;
};
