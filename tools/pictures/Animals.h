// The characters: an animal head for the head icons, the whole small animal for the
// character pictures, and the dark head outline that stands for a character of an
// island not yet found.
#pragma once

#include "AnimalLook.h"
#include "Canvas.h"

namespace pictures {

void DrawHead(Canvas& canvas, const Box& area, const AnimalLook& look);
void DrawCharacter(Canvas& canvas, const Box& area, const AnimalLook& look);
void DrawSilhouette(Canvas& canvas, const Box& area, const Colour& colour);

} // namespace pictures
