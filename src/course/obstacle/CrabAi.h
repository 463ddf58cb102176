// The crab's AI. Sits still until the crabs' scuttle arrives; it counts the crab as passed
// 15 behind the runner and, 50 behind, takes it out of the shelter and back to its pool.
#pragma once

#include "course/ai/SelfReturnAi.h"

class CrabAi final : public SelfReturnAi {
public:
    static constexpr float ReturnDistance = 50.0f;

    explicit CrabAi(PrefabElement* element)
        : SelfReturnAi(element, {.Pool = ObjectType::Obstacle,
                                 .ReturnDistance = ReturnDistance,
                                 .LeavesShelter = true,
                                 .CrossTag = TagType::Crab}) {}
};
