// The flight of a bullet (on the bullet's first child): its package starts it at spawn and
// ends it on return; the first end after a start shows the hit effect where the bullet is.
#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>

class BulletAnimatorController final : public engine::Behaviour {
public:
    // Animator bool Trigger on; a new flight that has not ended.
    void StartFly();
    // The first end after a start: "bulletHitEffect" for 2 s at `position`, Trigger off.
    void QuickEndFly(const glm::vec3& position);
    void EndFly();

    bool HasEnd = true;
};
