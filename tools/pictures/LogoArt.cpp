#include "LogoArt.h"

#include "AnimalLook.h"
#include "Animals.h"
#include "Canvas.h"
#include "Frame.h"

#include <SDL_ttf.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace pictures {
namespace {

// The letters' coverage as SDL_ttf draws them, or an empty mask.
struct Mask {
    std::vector<float> Coverage;
    int Width = 0;
    int Height = 0;
};

Mask Letter(TTF_Font* font, const std::string& text) {
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) {
        throw std::runtime_error(std::string("cannot letter the logo: ") + TTF_GetError());
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    Mask mask{std::vector<float>(static_cast<std::size_t>(surface->w * surface->h)), surface->w, surface->h};
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            mask.Coverage[static_cast<std::size_t>(y * surface->w + x)] = row[x * 4 + 3] / 255.0f;
        }
    }
    SDL_FreeSurface(surface);
    return mask;
}

void DrawLogoPicture(Canvas& canvas, TTF_Font* font, const std::string& name, const Colour& ribbon) {
    const Frame f{canvas.Area()};
    const Box band = f.Sub(0.04f, 0.36f, 0.96f, 0.92f);
    canvas.Fill(RoundedBox(band.Inset(-6.0f), f.Len(0.2f)), Ink);
    canvas.Fill(RoundedBox(band, f.Len(0.17f)),
                Paint::Gradient(ribbon.Shade(0.35f), ribbon, band.Top, band.Bottom));
    canvas.Fill(RoundedBox(f.Sub(0.09f, 0.42f, 0.91f, 0.52f), f.Len(0.05f)), White.WithAlpha(0.25f));
    // Three animals of the herd peek over the ribbon, the middle one tallest.
    const int types[] = {16, 0, 48};
    for (int i = 0; i < 3; ++i) {
        const float u = 0.25f + 0.25f * static_cast<float>(i);
        const float size = i == 1 ? 0.2f : 0.16f;
        DrawHead(canvas, f.Sub(u - size, 0.42f - size * 2.0f, u + size, 0.46f), LookOfType(types[i]));
    }
    const Mask letters = Letter(font, name);
    const float fit = std::min(1.0f, (band.Width() - 40.0f) / static_cast<float>(letters.Width));
    if (fit < 1.0f) {
        throw std::runtime_error("the logo's name '" + name + "' is too wide for its ribbon");
    }
    const int x = static_cast<int>(band.Left + (band.Width() - static_cast<float>(letters.Width)) / 2.0f);
    const int y =
        static_cast<int>(band.Top + (band.Height() - static_cast<float>(letters.Height)) / 2.0f) + 4;
    for (int dy = -4; dy <= 4; dy += 2) {
        for (int dx = -4; dx <= 4; dx += 2) {
            canvas.FillMask(letters.Coverage, letters.Width, letters.Height, x + dx, y + dy + 3, Ink);
        }
    }
    canvas.FillMask(letters.Coverage, letters.Width, letters.Height, x, y, White);
}

} // namespace

void WriteLogos(const std::filesystem::path& root, const std::filesystem::path& fontFile) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
    }
    struct Variant {
        const char* File;
        const char* Name;
        int Size;
        Colour Ribbon;
    };
    const Variant variants[] = {{"logo_en.png", "Tagalong", 92, Colour::Hex(0x3fa7f0)},
                                {"logo_zh.png", "跟屁虫", 100, Colour::Hex(0xe63946)}};
    std::filesystem::create_directories(root / "Texture" / "Logo");
    for (const Variant& variant : variants) {
        TTF_Font* font = TTF_OpenFontIndex(fontFile.string().c_str(), variant.Size, 0);
        if (!font) {
            throw std::runtime_error("cannot open the font " + fontFile.string());
        }
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        Canvas canvas(LogoWidth, LogoHeight);
        DrawLogoPicture(canvas, font, variant.Name, variant.Ribbon);
        TTF_CloseFont(font);
        canvas.SavePng(root / "Texture" / "Logo" / variant.File);
    }
    TTF_Quit();
}

} // namespace pictures
