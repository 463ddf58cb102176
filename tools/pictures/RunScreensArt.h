// The symbols of the run's screens: music and sound switches, replay, the ad's video,
// the recording dot, the distance flag, the steering wheel and the share sign, drawn into
// the common atlas.
#pragma once

#include "Atlas.h"

namespace pictures {

void AddRunScreenSymbols(Atlas& atlas);

} // namespace pictures
