// The contact reporter on a character's body: it names the element that owns the body.
// The element's container sets the id; its contacts reach the queue as CharacterCollider.
#pragma once

#include "engine/core/Behaviour.h"

class CharacterCollider : public engine::Behaviour {
public:
    int BelongElementId = -1;
};
