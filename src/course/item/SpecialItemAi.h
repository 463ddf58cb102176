// The AI of the special item: once the runner has left it 100 behind, it leaves the shelter and
// goes back to the Item pool. Made by its package, ticked by the AI table while spawned.
#pragma once

#include "course/ai/SelfReturnAi.h"

class SpecialItemAi final : public SelfReturnAi {
public:
    static constexpr float ReturnDistance = 100.0f;

    explicit SpecialItemAi(PrefabElement* element)
        : SelfReturnAi(element,
                       {.Pool = ObjectType::Item, .ReturnDistance = ReturnDistance, .LeavesShelter = true}) {}
};
