/*
 * Clears a flag on entering an animator state and announces on the bus that the state was left.
 */
#include "run/hooks/CharacterAddAnimator.h"

#include "engine/anim/Animator.h"
#include "frame/GlobalIntConst.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"

void CharacterAddAnimator::OnStateEnter(engine::Animator& animator,
                                        const engine::AnimatorStateInfo& /*state*/, int /*layer*/) {
    // The parameter is a bool, which stays set until written, so it is cleared here by hand.
    Util::AnimatorSetBool(&animator, GlobalIntConst::Trigger, false);
}

void CharacterAddAnimator::OnStateExit(engine::Animator& /*animator*/,
                                       const engine::AnimatorStateInfo& /*state*/, int /*layer*/) {
    NotificationUtil::NoArgsMessage(MessageType::CharacterQueueAddFinish);
}
