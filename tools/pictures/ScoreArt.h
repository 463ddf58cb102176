// The pictures of the end-of-run screens: the title ribbon, the mission rows and the
// mystery box of the special-box offer (the distance flag is the run display's). Added to
// the common atlas.
#pragma once

#include "Atlas.h"

namespace pictures {

void AddScoreArt(Atlas& atlas);

} // namespace pictures
