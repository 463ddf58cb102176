// The clone state of the leader's clone rig: entering it clears the rig's "trigger";
// leaving it tells the queue the clone animation is over, and the queue is trimmed.
#pragma once

#include "engine/anim/StateMachineBehaviour.h"

class CharacterCloneAnimator final : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};
