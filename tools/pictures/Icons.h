// Glyph-free symbols for buttons and status marks, drawn into a box of the canvas with
// a dark edge so they read on light and dark panels alike.
#pragma once

#include "Canvas.h"

namespace pictures {

enum class Direction { Left, Right, Up, Down };

void DrawTick(Canvas& canvas, const Box& area);
void DrawCross(Canvas& canvas, const Box& area);
void DrawLock(Canvas& canvas, const Box& area, bool open);
void DrawCoin(Canvas& canvas, const Box& area);
void DrawStar(Canvas& canvas, const Box& area, bool filled);
void DrawHeart(Canvas& canvas, const Box& area);
void DrawArrow(Canvas& canvas, const Box& area, Direction direction);
void DrawPlay(Canvas& canvas, const Box& area);
void DrawPause(Canvas& canvas, const Box& area);
void DrawHome(Canvas& canvas, const Box& area);
void DrawEgg(Canvas& canvas, const Box& area, bool hatched);
void DrawDisc(Canvas& canvas, const Box& area, const Colour& colour);

} // namespace pictures
