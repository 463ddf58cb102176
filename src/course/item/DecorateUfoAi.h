// The AI of the decorative UFO: once the runner has left it 100 behind, it leaves the shelter and
// goes back to the Decorate pool. Made by its package, ticked by the AI table while spawned.
#pragma once

#include "course/ai/SelfReturnAi.h"

class DecorateUfoAi final : public SelfReturnAi {
public:
    static constexpr float ReturnDistance = 100.0f;

    explicit DecorateUfoAi(PrefabElement* element)
        : SelfReturnAi(
              element,
              {.Pool = ObjectType::Decorate, .ReturnDistance = ReturnDistance, .LeavesShelter = true}) {}
};
