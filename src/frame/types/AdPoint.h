// What a rewarded ad is for; the index into GlobalStringConst::AdTags, the names of
// the ad placements.
#pragma once

enum class AdPoint {
    Gift,
    Welfare,
    Sponsor,
    Resurgence,
    Doubleup,
    SpecialBox,
    SpecialBoxCopy,
    ResurgenceCopy,
    StartMenu,
};
