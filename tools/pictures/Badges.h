// Round and square badges: the abilities of the characters (buff types 1 to 9), the
// sponsor icons of the party, the share code, the game logos and the share posters.
#pragma once

#include "Canvas.h"

namespace pictures {

// Buff types: 1 big, 2 small, 3 speed up, 4 speed down, 5 monkey, 6 water immunity,
// 7 extra gold, 8 rock, 9 clone.
void DrawAbility(Canvas& canvas, const Box& area, int buffType);
// Sponsor ranks 0 to 8; `alternate` is the second look of the same sponsor.
void DrawSponsor(Canvas& canvas, const Box& area, int rank, bool alternate);
// A square code of dark and light cells from a fixed seed.
void DrawShareCode(Canvas& canvas, const Box& area);
void DrawLogo(Canvas& canvas, const Box& area, bool alternate);
void DrawPoster(Canvas& canvas, const Box& area, int index);

} // namespace pictures
