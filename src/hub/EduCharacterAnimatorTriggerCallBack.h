// A state behaviour of the hub models' animators: entering its state writes EnterValue to
// the bool "trigger", so the selected clip plays once per selection. Leaving does nothing.
#pragma once

#include "engine/anim/StateMachineBehaviour.h"

namespace engine {
class FieldReader;
}

class EduCharacterAnimatorTriggerCallBack final : public engine::StateMachineBehaviour {
public:
    // "EnterValue" (false when absent).
    void Load(const engine::FieldReader& fields);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    bool EnterValue = false;
};
