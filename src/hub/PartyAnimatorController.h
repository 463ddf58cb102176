// Sits on the party island's race animation: the event at the end of each race, named
// "PartyRunFinish", tells the hub controller the race is over.
#pragma once

#include "engine/core/Behaviour.h"

class PartyAnimatorController final : public engine::Behaviour {
public:
    void PartyRunFinish();
};
