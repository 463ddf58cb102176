// The buff class the factory makes for every control type until the timed phases are
// written: it keeps its activity and state and never leaves BuffStop on its own, so a
// registration starts nothing and its speed factor stays 1.
#pragma once

#include "run/CharacterBuff.h"

class CharacterRestingBuff final : public CharacterBuff {
public:
    using CharacterBuff::CharacterBuff;

    void Init() override { Reset(); }
    void Reset() override {
        State = BuffState::BuffStop;
        CurRadio = 1.0f;
    }
    void UpdateState() override {}
    float CurRate() const override { return 0.0f; }
    void RegisterBuff() override {}
    void QuickEndBuff() override {}
};
