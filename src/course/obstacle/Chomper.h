// The biting plant's animation hook (on the chomper's animator object): the bite's clip
// calls ChomperDead as the plant withers, which ends the chomper like any other death. It
// finds the plant's ChomperCollider below it when it wakes, for the chomper's id.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class ChomperCollider;

class Chomper final : public engine::Behaviour {
public:
    void Awake() override;

    // Animation event: posts ChomperDead with the collider's id.
    void ChomperDead();

    engine::Handle<ChomperCollider> cc;
};
