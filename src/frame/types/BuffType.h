// The buffs of the queue, and how each one's phases are driven.
#pragma once

#include <array>
#include <string_view>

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

// The names by which configuration files may write the two enumerations, indexed by value.
inline constexpr std::array<std::string_view, 12> BuffTypeNames = {
    "GlobalGodBuff",   "BigBuff",     "SmallBuff", "SpeedUpBuff", "SpeedDownBuff", "MonkeyBuff",
    "ImmuneWaterBuff", "AddGoldBuff", "RockBuff",  "CloneBuff",   "BuffTypeNum",   "NullBuff"};
inline constexpr std::array<std::string_view, 4> BuffStateControlTypeNames = {
    "InstantBuff", "TimeControlBuff", "AnimatorControlBuff", "RockBuff"};
