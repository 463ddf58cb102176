// A buff that has no duration: a registration posts its start, its end animation's start
// and its end at once, so the queue's reactions run within the one call (the clone).
#pragma once

#include "run/CharacterBuff.h"

class CharacterInstantControlBuff final : public CharacterBuff {
public:
    using CharacterBuff::CharacterBuff;

    void Init() override { Reset(); }
    void Reset() override;
    void UpdateState() override {}
    float CurRate() const override { return 0.0f; }
    void RegisterBuff() override;
    void QuickEndBuff() override {}
};
