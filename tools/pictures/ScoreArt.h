// The pictures of the end-of-run screens: the title ribbon, the mission rows, the finish
// flag beside the distance and the mystery box of the special-box offer. Added to the
// common atlas.
#pragma once

#include "Atlas.h"

namespace pictures {

void AddScoreArt(Atlas& atlas);

} // namespace pictures
