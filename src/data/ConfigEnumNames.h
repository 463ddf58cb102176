// The names by which the records' configuration files may write the enumerations they
// hold (an island theme, a buff, a death effect), indexed by value. Read by the balance,
// island and character configurations; numbers are accepted as well.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 11> ThemeTypeNames = {
    "ThemeCity",   "ThemeRural", "ThemeForest", "ThemePunk",  "ThemeBeach",     "ThemeDesert",
    "ThemeCanyon", "ThemeSnow",  "ThemeCount",  "ThemeParty", "ThemeComingSoon"};

inline constexpr std::array<std::string_view, 12> BuffTypeNames = {
    "GlobalGodBuff",   "BigBuff",     "SmallBuff", "SpeedUpBuff", "SpeedDownBuff", "MonkeyBuff",
    "ImmuneWaterBuff", "AddGoldBuff", "RockBuff",  "CloneBuff",   "BuffTypeNum",   "NullBuff"};

inline constexpr std::array<std::string_view, 2> DeadEffectTypeNames = {"DinoDeadEffect",
                                                                        "ElectronicDeadEffect"};
