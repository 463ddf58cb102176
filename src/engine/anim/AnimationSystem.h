// The animation phase of one engine: the animators and tweens that are enabled and
// active, in the order they were enabled. Owned by the engine; the frame loop calls
// Advance once per frame.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class AnimatedBehaviour;

class AnimationSystem {
public:
    AnimationSystem() = default;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void Join(AnimatedBehaviour& member);
    void Leave(AnimatedBehaviour& member);
    // Steps every member; members that join during the phase start with the next frame.
    void Advance(float scaledDelta, float unscaledDelta);
    std::size_t MemberCount() const { return m_members.size() - m_vacant; }

private:
    void Compact();

    std::vector<AnimatedBehaviour*> m_members;
    std::size_t m_vacant = 0;
    bool m_advancing = false;
};

} // namespace engine
