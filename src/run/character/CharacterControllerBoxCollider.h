// The catch box on the "controller" child of a character model: the leader's capsule
// touching it lets the animal join. The element's container sets both ids.
#pragma once

#include "engine/core/Behaviour.h"

class CharacterControllerBoxCollider : public engine::Behaviour {
public:
    int BelongElementId = -1;
    // The character id of the animal that carries it.
    int CharacterElementId = -1;
};
