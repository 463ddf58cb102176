// The splash's logo: the game's name on a ribbon across a rounded tile, with three animals
// of the herd standing on the ribbon, blue for most languages and red for simplified
// Chinese. The loading atlas draws it as "logo" and "logo_cn".
#pragma once

#include "Canvas.h"
#include "Lettering.h"

#include <filesystem>
#include <string>

namespace pictures {

// The name in bold, at `size` points or smaller so that it is at most `width` pixels wide.
Lettering LetterToFit(const std::filesystem::path& fontFile, int size, const std::string& text, int width);

// The tile fills `area`; `name` is lettered centred on the ribbon (at most RibbonTextWidth
// of the area's width wide).
void DrawSplashLogo(Canvas& canvas, const Box& area, const Lettering& name, bool chinese);

inline constexpr float RibbonTextWidth = 0.8f;

} // namespace pictures
