// The buffs of the queue, and how each one's phases are driven.
#pragma once

enum class BuffType {
    GlobalGodBuff,
    BigBuff,
    SmallBuff,
    SpeedUpBuff,
    SpeedDownBuff,
    MonkeyBuff,
    ImmuneWaterBuff,
    AddGoldBuff,
    RockBuff,
    CloneBuff,
    BuffTypeNum,
    NullBuff,
};

enum class BuffStateControlType { InstantBuff, TimeControlBuff, AnimatorControlBuff, RockBuff };
