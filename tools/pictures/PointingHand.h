// The tutorials' pointing hand: a white glove seen from the back, the index finger tilted
// up and to the left, the thumb out at its side and the other fingers curled into the palm,
// over a red cuff. The loading atlas draws it as "hand".
#pragma once

#include "Canvas.h"

namespace pictures {

// The fingertip lies near the top-left of `area`, the cuff at the bottom right.
void DrawPointingHand(Canvas& canvas, const Box& area);

} // namespace pictures
