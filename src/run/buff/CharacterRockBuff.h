// The rock ride: timed like a time-controlled buff, but its speed factor stays 1 while the
// rock rolls in, and the rock animation's speed-up event cuts the firing phase short.
#pragma once

#include "run/buff/CharacterTimeControlBuff.h"

class CharacterRockBuff final : public CharacterTimeControlBuff {
public:
    using CharacterTimeControlBuff::CharacterTimeControlBuff;

    void UpdateRadio() override;
    // The keep phase begins with the next frame.
    void QuickToSpeedUp() { m_timeState.BuffLastTime = m_timeState.KeepTimePoint; }
};
