// The tomb's AI. Its rising waits for the hazards' behaviour; until then a tomb that the
// runner has left 100 behind, out of the run camera's sight, leaves the shelter and goes back
// to the Decorate pool, so the tombs of the banks never run out.
#pragma once

#include "course/ai/SelfReturnAi.h"

class TombAi final : public SelfReturnAi {
public:
    static constexpr float ReturnDistance = 100.0f;

    explicit TombAi(PrefabElement* element)
        : SelfReturnAi(
              element,
              {.Pool = ObjectType::Decorate, .ReturnDistance = ReturnDistance, .LeavesShelter = true}) {}
};
