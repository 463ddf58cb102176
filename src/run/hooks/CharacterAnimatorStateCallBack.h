// A state behaviour that writes the animator's int "state" as its state is entered and
// left, so a clip can hand over to the next one; -1000 (the default) leaves it alone.
#pragma once

#include "engine/anim/StateMachineBehaviour.h"

namespace engine {
class FieldReader;
}

class CharacterAnimatorStateCallBack final : public engine::StateMachineBehaviour {
public:
    static constexpr int NoChange = -1000;

    // "EnterValue", "ExitValue".
    void Load(const engine::FieldReader& fields);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    int EnterValue = NoChange;
    int ExitValue = NoChange;
};
