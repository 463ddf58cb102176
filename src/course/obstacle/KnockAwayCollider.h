// The parts of the course that a runner knocks away: the rock body and each skeleton bone.
// Whatever meets one (a character, a crab, a bull, a dinosaur's rock, a monkey buff or a
// thrown item) sets off its effect and sound, and the part is put out of sight, its collider
// off, until its package puts it back on return and on again at the next spawn. The effect, its time and the
// sound are template data.
#pragma once

#include "engine/core/Behaviour.h"
#include "frame/types/AudioType.h"

#include <string>

namespace engine {
class Collider;
class FieldReader;
class Transform;
} // namespace engine

class KnockAwayCollider : public engine::Behaviour {
public:
    // Scene fields "ColliderEffectName", "ColliderEffectTime" and "ColliderAudioType" (by name).
    void Load(const engine::FieldReader& fields);
    void OnCollisionEnter(engine::Collider* other) override { OnContact(other); }
    void OnTriggerEnter(engine::Collider* other) override { OnContact(other); }

    // Whether a collider with this tag knocks the part away.
    static bool KnocksAway(const engine::Collider& other);

    std::string ColliderEffectName;
    float ColliderEffectTime = 0.0f;
    AudioType ColliderAudioType = AudioType::CharacterHitStone;

protected:
    KnockAwayCollider() = default;
    virtual void HideSelf() = 0;

private:
    void OnContact(engine::Collider* other);
};

// On the rock body: the body goes far below the world.
class RockCollider final : public KnockAwayCollider {
protected:
    void HideSelf() override;
};

// On a skeleton bone's hit box: the bone (its parent) sinks below the skeletons.
class SkeletonCollider final : public KnockAwayCollider {
protected:
    void HideSelf() override;
};
