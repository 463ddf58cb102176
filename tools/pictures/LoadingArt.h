// The pictures of the loading screens and the hub tutorial: the loading sky,
// the flying saucer, the tip bubble and the loading dots (the hand is in PointingHand.h). Each fills
// the area it is given.
#pragma once

#include "Canvas.h"

namespace pictures {

// A tall sky: a deep gradient with soft clouds and sparkles, lighter at the horizon.
void DrawLoadingSky(Canvas& canvas, const Box& area, const Colour& top, const Colour& bottom);
// A rounded saucer with a glass dome, a ring of lights and a beam-less underside.
void DrawUfo(Canvas& canvas, const Box& area);
// A small grassy island the saucer heads for.
void DrawLandingIsland(Canvas& canvas, const Box& area);
// A plain filled disc in a soft gold, one of the loading dots.
void DrawLoadingDot(Canvas& canvas, const Box& area);

} // namespace pictures
