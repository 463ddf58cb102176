// The islands: a round badge with the island and its landmark, the wide preview shown
// before an island is unlocked, and the vending machine of each island and level.
#pragma once

#include "Canvas.h"
#include "ThemeLook.h"

namespace pictures {

void DrawIslandBadge(Canvas& canvas, const Box& area, const ThemeLook& look);
void DrawIslandPreview(Canvas& canvas, const Box& area, const ThemeLook& look);
// level 1..3: more stars and more capsules behind the glass.
void DrawVendingMachine(Canvas& canvas, const Box& area, const ThemeLook& look, int level);

} // namespace pictures
