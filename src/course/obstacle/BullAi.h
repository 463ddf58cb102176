// The charging bull's AI. Stands still until the bulls' charge arrives; it keeps the id
// its package gives it (the element's index), by which the bull's messages name it.
#pragma once

#include "run/ai/Ai.h"

class BullAi final : public Ai {
public:
    using Ai::Ai;

    void Update() override {}
    void Stop() override {}
    void Reset() override {}

    int ObjectId = 0;
};
