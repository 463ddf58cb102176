// The join state of the leader's run rig: entering it clears the rig's "trigger" so the
// hop plays once; leaving it tells the queue the join is over, and the queue is trimmed.
#pragma once

#include "engine/anim/StateMachineBehaviour.h"

class CharacterAddAnimator final : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};
