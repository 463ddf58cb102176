// The island themes: eight islands with records (0 to 7), then the count, the party
// island and the island still to come.
#pragma once

enum class ThemeType {
    ThemeCity,
    ThemeRural,
    ThemeForest,
    ThemePunk,
    ThemeBeach,
    ThemeDesert,
    ThemeCanyon,
    ThemeSnow,
    ThemeCount,
    ThemeParty,
    ThemeComingSoon,
};
