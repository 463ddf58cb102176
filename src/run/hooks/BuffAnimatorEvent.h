// The clip events of the buff animations: the start and end animations of the
// animator-controlled buffs tell the buffs, through the bus, that the animation of the given
// buff type has finished, and the rock's roll-in tells the queue the ride speeds up.
// The size rig, the monkey troop and the rock animation carry it; their clips name the methods.
#pragma once

#include "engine/core/Behaviour.h"
#include "frame/types/BuffType.h"

class BuffAnimatorEvent final : public engine::Behaviour {
public:
    void SendBuffStartAnimatorFinish(BuffType type);
    void SendBuffEndAnimatorFinish(BuffType type);
    void SendRockBuffStartSpeedUp();
};
