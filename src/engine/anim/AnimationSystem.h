// The animation phase of one engine: the animators and tweens that are enabled and
// active, in the order they were enabled, and the parsed animator controllers by asset
// path. Owned by the engine; the frame loop calls Advance once per frame.
#pragma once

#include "engine/anim/AnimatorController.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatedBehaviour;
class Resources;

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

    // The controller at the asset path ("Animators/Hero"), parsed on first use.
    const AnimatorController& Controller(Resources& resources, std::string_view assetPath);

private:
    void Compact();

    std::vector<AnimatedBehaviour*> m_members;
    std::size_t m_vacant = 0;
    bool m_advancing = false;
    std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> m_controllers;
};

} // namespace engine
