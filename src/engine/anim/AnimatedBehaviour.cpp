#include "engine/anim/AnimatedBehaviour.h"

#include "engine/Engine.h"
#include "engine/anim/AnimationSystem.h"

namespace engine {

AnimatedBehaviour::~AnimatedBehaviour() {
    LeaveAnimation();
}

void AnimatedBehaviour::JoinAnimation() {
    Engine::Current().GetAnimation().Join(*this);
}

void AnimatedBehaviour::LeaveAnimation() {
    if (m_system) {
        m_system->Leave(*this);
    }
}

} // namespace engine
