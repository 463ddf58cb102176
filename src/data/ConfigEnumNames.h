// The names by which the records' configuration files may write the enumerations they
// hold (an island theme, a death effect; the buffs' names live with BuffType), indexed by value. Read by the
// balance, island and character configurations; numbers are accepted as well.
#pragma once

#include "frame/types/BuffType.h"

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 11> ThemeTypeNames = {
    "ThemeCity",   "ThemeRural", "ThemeForest", "ThemePunk",  "ThemeBeach",     "ThemeDesert",
    "ThemeCanyon", "ThemeSnow",  "ThemeCount",  "ThemeParty", "ThemeComingSoon"};

inline constexpr std::array<std::string_view, 2> DeadEffectTypeNames = {"DinoDeadEffect",
                                                                        "ElectronicDeadEffect"};
