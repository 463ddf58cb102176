/*
 * Turns text into a grid of coverage values with SDL_ttf, then paints that grid in any colour with
 * a dark outline. Letter starts and stops the font library within each call, and its result owns
 * its data, so PaintLettering needs no font.
 */
#include "Lettering.h"

#include <SDL_ttf.h>
#include <stdexcept>

namespace pictures {

Lettering Letter(const std::filesystem::path& fontFile, int size, const std::string& text) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
    }
    TTF_Font* font = TTF_OpenFontIndex(fontFile.string().c_str(), size, 0);
    if (!font) {
        TTF_Quit();
        throw std::runtime_error("cannot open the font " + fontFile.string());
    }
    TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(font);
    if (!drawn) {
        // The message is copied before TTF_Quit, as the library keeps it in a buffer of its own
        // that later calls may change.
        const std::string error = TTF_GetError();
        TTF_Quit();
        throw std::runtime_error("cannot letter '" + text + "': " + error);
    }
    // RGBA32 fixes the byte order on any machine, so byte 3 of a pixel is its alpha, which holds
    // the letter's shape.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    Lettering letters{std::vector<float>(static_cast<std::size_t>(surface->w * surface->h)), surface->w,
                      surface->h};
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, which may include padding, while Coverage is packed by width.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            letters.Coverage[static_cast<std::size_t>(y * surface->w + x)] = row[x * 4 + 3] / 255.0f;
        }
    }
    SDL_FreeSurface(surface);
    TTF_Quit();
    return letters;
}

void PaintLettering(Canvas& canvas, const Lettering& letters, int x, int y, const Colour& face, int outline) {
    // An outline of 4 drops the ink by 3 and stamps it at -4, -2, 0, 2 and 4 both ways, 25 times.
    // It then reaches 1 pixel above the face and 7 below.
    const int drop = outline * 3 / 4;
    for (int dy = -outline; dy <= outline; dy += 2) {
        for (int dx = -outline; dx <= outline; dx += 2) {
            canvas.FillMask(letters.Coverage, letters.Width, letters.Height, x + dx, y + dy + drop, Ink);
        }
    }
    canvas.FillMask(letters.Coverage, letters.Width, letters.Height, x, y, face);
}

} // namespace pictures
