/*
 * Membership is a raw pointer on both sides, so the destructor leaves as well; leaving twice does
 * nothing.
 */
#include "engine/anim/AnimatedBehaviour.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/EngineServices.h"

namespace engine {

AnimatedBehaviour::~AnimatedBehaviour() {
    LeaveAnimation();
}

void AnimatedBehaviour::JoinAnimation() {
    Services().Animation.Join(*this);
}

void AnimatedBehaviour::LeaveAnimation() {
    if (m_system) {
        m_system->Leave(*this);
    }
}

} // namespace engine
