// The sliced pieces of the screens: buttons with a darker lip, light and dark panels,
// bar troughs and fills, selection frames. Each fills the canvas it is given, so the
// border the atlas records must cover the rounded corners drawn here.
#pragma once

#include "Canvas.h"

namespace pictures {

void DrawButton(Canvas& canvas, const Colour& face, float radius);
void DrawPanel(Canvas& canvas, const Colour& fill, const Colour& edge, float radius);
void DrawBar(Canvas& canvas, const Colour& fill, float radius);
void DrawFrame(Canvas& canvas, const Colour& edge, float radius, float width);
// Fully opaque white.
void DrawWhite(Canvas& canvas);

} // namespace pictures
