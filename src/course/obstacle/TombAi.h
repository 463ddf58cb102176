// The tomb's AI. Stands still until the tombs' rising arrives; a tomb goes back to its pool
// with the shelter when the run restarts.
#pragma once

#include "run/ai/Ai.h"

class TombAi final : public Ai {
public:
    using Ai::Ai;

    void Update() override {}
    void Stop() override {}
    void Reset() override {}
};
