// The AI of the item box. Waits still until its own behaviour arrives; once the runner has
// left an item box 100 behind it takes it out of the shelter and back to the Item pool.
#pragma once

#include "course/ai/SelfReturnAi.h"

class ItemAi final : public SelfReturnAi {
public:
    static constexpr float ReturnDistance = 100.0f;

    explicit ItemAi(PrefabElement* element)
        : SelfReturnAi(element,
                       {.Pool = ObjectType::Item, .ReturnDistance = ReturnDistance, .LeavesShelter = true}) {}
};
