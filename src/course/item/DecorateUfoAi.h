// The AI of the decorative UFO. Waits still until its own behaviour arrives; once the runner has
// left a decorative UFO 100 behind it takes it out of the shelter and back to the Decorate pool.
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
