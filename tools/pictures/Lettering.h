// Words lettered in the game's font for the pictures that carry them (the hub's logos and
// the splash's): the coverage SDL_ttf draws in bold, and the way the logos paint it, in a
// light face over a dark outline and drop shadow.
#pragma once

#include "Canvas.h"

#include <filesystem>
#include <string>
#include <vector>

namespace pictures {

struct Lettering {
    std::vector<float> Coverage;
    int Width = 0;
    int Height = 0;
};

// `text` in bold at `size` points in `fontFile`; throws when the font cannot letter it.
Lettering Letter(const std::filesystem::path& fontFile, int size, const std::string& text);

// Paints the lettering with its top-left corner at (x, y): `outline` pixels of Ink around it,
// the outline dropped three quarters of that, and the letters in `face` on top.
void PaintLettering(Canvas& canvas, const Lettering& letters, int x, int y, const Colour& face, int outline);

} // namespace pictures
