// The base of the behaviours that the frame loop's animation phase advances (animators
// and tweens). They join the animation system of their object's engine while enabled and
// active and leave it when disabled; the phase calls Animate on each member in joining order.
#pragma once

#include "engine/core/Behaviour.h"

#include <cstddef>

namespace engine {

class AnimationSystem;

class AnimatedBehaviour : public Behaviour {
public:
    ~AnimatedBehaviour() override;

    // One animation step: this frame's scaled and unscaled seconds.
    virtual void Animate(float scaledDelta, float unscaledDelta) = 0;

protected:
    AnimatedBehaviour() = default;
    // Called from OnEnable and OnDisable of the subclasses.
    void JoinAnimation();
    void LeaveAnimation();

private:
    friend class AnimationSystem;
    AnimationSystem* m_system = nullptr;
    std::size_t m_slot = 0;
};

} // namespace engine
