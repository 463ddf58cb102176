// The component on each character body: every contact of the body, solid or trigger, is
// posted with the element id so that the character manager can route it to its element.
#pragma once

#include "engine/core/Behaviour.h"

class CharacterCollider final : public engine::Behaviour {
public:
    void OnCollisionEnter(engine::Collider* other) override;
    void OnTriggerEnter(engine::Collider* other) override;

    int BelongElementId = -1;
};
