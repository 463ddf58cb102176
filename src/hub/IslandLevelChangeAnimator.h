// A state behaviour of the hub's island and vending-machine animators: entering its state
// writes EnterValue to the animator's "state", leaving it writes ExitValue, so that one look
// can hand over to the next (an unlock ends in the unlocked look). -1000 writes nothing.
#pragma once

#include "engine/anim/StateMachineBehaviour.h"

namespace engine {
class FieldReader;
}

class IslandLevelChangeAnimator final : public engine::StateMachineBehaviour {
public:
    static constexpr int NoValue = -1000;

    // "EnterValue" and "ExitValue", each NoValue when absent.
    void Load(const engine::FieldReader& fields);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    int EnterValue = NoValue;
    int ExitValue = NoValue;
};
