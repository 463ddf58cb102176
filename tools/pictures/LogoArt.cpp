/*
 * Writes one logo PNG for each entry of a variant table. Each entry gets a fresh canvas, and its
 * name is lettered before the drawing starts, because the layout centres the text by its measured
 * size. The drawing runs back to front: ribbon, heads, then the lettering over both.
 */
#include "LogoArt.h"

#include "AnimalLook.h"
#include "Animals.h"
#include "Canvas.h"
#include "Frame.h"
#include "Lettering.h"

#include <stdexcept>
#include <string>

namespace pictures {
namespace {

void DrawLogoPicture(Canvas& canvas, const Lettering& letters, const std::string& name,
                     const Colour& ribbon) {
    const Frame f{canvas.Area()};
    const Box band = f.Sub(0.04f, 0.36f, 0.96f, 0.92f);
    // The ink rim is a fixed 6 pixels, while the ribbon itself is placed by fractions of the
    // canvas.
    canvas.Fill(RoundedBox(band.Inset(-6.0f), f.Len(0.2f)), Ink);
    canvas.Fill(RoundedBox(band, f.Len(0.17f)),
                Paint::Gradient(ribbon.Shade(0.35f), ribbon, band.Top, band.Bottom));
    canvas.Fill(RoundedBox(f.Sub(0.09f, 0.42f, 0.91f, 0.52f), f.Len(0.05f)), White.WithAlpha(0.25f));
    // Three animals of the herd peek over the ribbon, the middle one tallest.
    const int types[] = {16, 0, 48};
    for (int i = 0; i < 3; ++i) {
        const float u = 0.25f + 0.25f * static_cast<float>(i);
        const float size = i == 1 ? 0.2f : 0.16f;
        // All three heads end at 0.46, overlapping the ribbon's top at 0.36. The middle one starts
        // at 0.42 - 0.4 = 0.02, the outer two at 0.1.
        DrawHead(canvas, f.Sub(u - size, 0.42f - size * 2.0f, u + size, 0.46f), LookOfType(types[i]));
    }
    // `fit` only decides whether the name is accepted; the letters are not scaled by it. A band
    // 470 pixels wide takes letters up to 430 wide, which keeps 20 pixels free at each end.
    const float fit = std::min(1.0f, (band.Width() - 40.0f) / static_cast<float>(letters.Width));
    if (fit < 1.0f) {
        throw std::runtime_error("the logo's name '" + name + "' is too wide for its ribbon");
    }
    const int x = static_cast<int>(band.Left + (band.Width() - static_cast<float>(letters.Width)) / 2.0f);
    // Centred in the band, then moved 4 pixels down.
    const int y =
        static_cast<int>(band.Top + (band.Height() - static_cast<float>(letters.Height)) / 2.0f) + 4;
    PaintLettering(canvas, letters, x, y, White, 4);
}

} // namespace

void WriteLogos(const std::filesystem::path& root, const std::filesystem::path& fontFile) {
    struct Variant {
        const char* File;
        const char* Name;
        int Size;
        Colour Ribbon;
    };
    const Variant variants[] = {{"logo_en.png", GameName, 92, Colour::Hex(0x3fa7f0)},
                                {"logo_zh.png", GameNameChinese, 100, Colour::Hex(0xe63946)}};
    // Folders that already exist are not an error, so the tool can be run again.
    std::filesystem::create_directories(root / "Texture" / "Logo");
    for (const Variant& variant : variants) {
        Canvas canvas(LogoWidth, LogoHeight);
        // The variants are handled in turn, so an exception from the second leaves the first logo
        // already saved.
        DrawLogoPicture(canvas, Letter(fontFile, variant.Size, variant.Name), variant.Name, variant.Ribbon);
        canvas.SavePng(root / "Texture" / "Logo" / variant.File);
    }
}

} // namespace pictures
