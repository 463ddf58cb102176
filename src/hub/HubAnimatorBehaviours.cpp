/*
 * Writes values from a state's fields into the animator's parameters as that state is entered or
 * left. One behaviour sets the integer "state", which lets one look lead to the next; the other
 * sets a boolean on entry only.
 */
#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "frame/GlobalIntConst.h"
#include "frame/Util.h"
#include "hub/EduCharacterAnimatorTriggerCallBack.h"
#include "hub/IslandLevelChangeAnimator.h"

void IslandLevelChangeAnimator::Load(const engine::FieldReader& fields) {
    EnterValue = fields.GetOr<int>("EnterValue", NoValue);
    ExitValue = fields.GetOr<int>("ExitValue", NoValue);
}

void IslandLevelChangeAnimator::OnStateEnter(engine::Animator& animator,
                                             const engine::AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (EnterValue != NoValue) {
        Util::AnimatorSetInteger(animator, GlobalIntConst::State, EnterValue);
    }
}

void IslandLevelChangeAnimator::OnStateExit(engine::Animator& animator,
                                            const engine::AnimatorStateInfo& /*state*/, int /*layer*/) {
    // With ExitValue 2 on an island's unlock state, leaving it writes 2, the unlocked look.
    if (ExitValue != NoValue) {
        Util::AnimatorSetInteger(animator, GlobalIntConst::State, ExitValue);
    }
}

void EduCharacterAnimatorTriggerCallBack::Load(const engine::FieldReader& fields) {
    EnterValue = fields.GetOr<bool>("EnterValue", false);
}

void EduCharacterAnimatorTriggerCallBack::OnStateEnter(engine::Animator& animator,
                                                       const engine::AnimatorStateInfo& /*state*/,
                                                       int /*layer*/) {
    // Written on each entry: there is no "leave alone" value here, so an absent field clears the
    // parameter.
    Util::AnimatorSetBool(&animator, GlobalIntConst::Trigger, EnterValue);
}
