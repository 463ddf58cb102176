// The island ambiences: soft looping textures that say where the run is (city, rural,
// forest, punk, beach, desert, canyon, snow, in island order), rendered into circular
// buffers, and the short generic outdoor swell.
#pragma once

#include "Buffer.h"
#include "Rng.h"

namespace sounds {

void CityAmbience(Buffer& out, Rng& rng);
void RuralAmbience(Buffer& out, Rng& rng);
void ForestAmbience(Buffer& out, Rng& rng);
void PunkAmbience(Buffer& out, Rng& rng);
void BeachAmbience(Buffer& out, Rng& rng);
void DesertAmbience(Buffer& out, Rng& rng);
void CanyonAmbience(Buffer& out, Rng& rng);
void SnowAmbience(Buffer& out, Rng& rng);

// A breeze rising and settling with a bird or two.
void OutdoorSwell(Buffer& out, Rng& rng);

} // namespace sounds
