// The biting plant's AI. Bites nothing until the chompers' attack arrives; it counts the
// chomper as passed 15 behind the runner and keeps the id its package gives it.
#pragma once

#include "course/ai/SelfReturnAi.h"

class ChomperAi final : public SelfReturnAi {
public:
    explicit ChomperAi(PrefabElement* element)
        : SelfReturnAi(element, {.Pool = ObjectType::Obstacle, .CrossTag = TagType::Chomper}) {}

    int ObjectId = 0;
};
