// The pictures of the main hub screen: the top bar, the dark capsule behind the coins and
// the popularity bar, the popularity badge, the round button faces and the icons on them
// (settings, missions, gift, character, party). Added to the common atlas.
#pragma once

#include "Atlas.h"

namespace pictures {

void AddHubScreenArt(Atlas& atlas);

} // namespace pictures
