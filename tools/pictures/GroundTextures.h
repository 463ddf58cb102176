// The ground textures of the islands, "Texture/Ground/ground_<island>.png": the island's
// ground colour in soft lanes along the course, marked with what the ground is made of
// (asphalt dashes, grass blades, needles, steel seams, shells, ripples, cracks, snow
// hollows) so that one frame of the run tells the island. The course's ground
// slab wears them; the theme puts the island's on when the run changes island.
#pragma once

#include "Canvas.h"

#include <filesystem>

namespace pictures {

inline constexpr int GroundTextureSize = 128;
// Lanes across the slab's width (rows of the picture).
inline constexpr int GroundLaneCount = 4;

void DrawGround(Canvas& canvas, int island);
void WriteGroundTextures(const std::filesystem::path& root);

} // namespace pictures
