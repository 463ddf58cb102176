/*
 * Writes configured integers to the animator's state parameter on entry and exit, each side being
 * independent of the other.
 */
#include "run/hooks/CharacterAnimatorStateCallBack.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "frame/GlobalIntConst.h"
#include "frame/Util.h"

void CharacterAnimatorStateCallBack::Load(const engine::FieldReader& fields) {
    // A field missing from the content keeps its side silent, while 0 is a real value and is
    // written. With only ExitValue 2 given, entering changes nothing and leaving writes 2.
    EnterValue = fields.GetOr<int>("EnterValue", NoChange);
    ExitValue = fields.GetOr<int>("ExitValue", NoChange);
}

void CharacterAnimatorStateCallBack::OnStateEnter(engine::Animator& animator,
                                                  const engine::AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (EnterValue != NoChange) {
        Util::AnimatorSetInteger(animator, GlobalIntConst::State, EnterValue);
    }
}

void CharacterAnimatorStateCallBack::OnStateExit(engine::Animator& animator,
                                                 const engine::AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (ExitValue != NoChange) {
        Util::AnimatorSetInteger(animator, GlobalIntConst::State, ExitValue);
    }
}
