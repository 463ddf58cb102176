// The AI of the box item. Waits still until its own behaviour arrives; once the runner has
// left a box item 100 behind it takes it out of the shelter and back to the Item pool.
#pragma once

#include "course/ai/SelfReturnAi.h"

class BoxItemAi final : public SelfReturnAi {
public:
    static constexpr float ReturnDistance = 100.0f;

    explicit BoxItemAi(PrefabElement* element)
        : SelfReturnAi(element,
                       {.Pool = ObjectType::Item, .ReturnDistance = ReturnDistance, .LeavesShelter = true}) {}
};
