// A demo script, not used by the game's scenes: when it starts it asks the texture cache for
// the first ability picture and the first island picture and logs for each whether it was
// there. A development scene or a test attaches it.
#pragma once

#include "engine/core/Behaviour.h"

class LoadTest final : public engine::Behaviour {
public:
    void Start() override;
};
