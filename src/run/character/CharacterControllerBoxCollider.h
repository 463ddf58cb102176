// The catch box on every character model: when the leader's capsule enters it, the animal
// asks to join the queue, or the special character that cannot join is hidden in a puff.
// The element fills in its element id and the container the character id.
#pragma once

#include "engine/core/Behaviour.h"

class CharacterControllerBoxCollider final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;

    int BelongElementId = -1;
    // The character id of the animal that carries the box.
    int CharacterElementId = -1;
};
