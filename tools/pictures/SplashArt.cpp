/*
 * Letters a name at the largest tried size that fits a width, and paints the splash's tile around
 * such lettering. The caller letters the name first and passes it in, so the width it fits to
 * should respect RibbonTextWidth, or the drawing throws. The tile is painted back to front:
 * background, heads, ribbon, then the name.
 */
#include "SplashArt.h"

#include "AnimalLook.h"
#include "Animals.h"
#include "Frame.h"

#include <cmath>
#include <stdexcept>

namespace pictures {

Lettering LetterToFit(const std::filesystem::path& fontFile, int size, const std::string& text, int width) {
    // Sizes fall in steps of 4 and stop before going under 12: starting from 30 it tries 30, 26,
    // 22, 18 and 14. A starting size below 12 throws without trying any.
    for (int points = size; points >= 12; points -= 4) {
        Lettering letters = Letter(fontFile, points, text);
        if (letters.Width <= width) {
            return letters;
        }
    }
    throw std::runtime_error("the name '" + text + "' does not fit " + std::to_string(width) + " pixels");
}

void DrawSplashLogo(Canvas& canvas, const Box& area, const Lettering& name, bool chinese) {
    const Frame f{area};
    const Colour base = chinese ? Colour::Hex(0xe63946) : Colour::Hex(0x3fa7f0);
    canvas.Fill(RoundedBox(area.Inset(2.0f), f.Len(0.3f)), Ink);
    const Box inner = area.Inset(2.0f + f.Len(0.04f));
    canvas.Fill(RoundedBox(inner, f.Len(0.26f)),
                Paint::Gradient(base.Shade(0.3f), base, inner.Top, inner.Bottom));
    // Three heads stand on the ribbon, the middle one taller; each is drawn whole in its
    // own square, so that its ears, horns and crests stay on it.
    const Box ribbon = f.Sub(0.04f, 0.58f, 0.96f, 0.86f);
    const float side = f.Len(0.32f);
    for (int i = 0; i < 3; ++i) {
        // The outer heads end at 0.61, under the ribbon's top at 0.58, so the ribbon filled later
        // covers their lower edge. The middle one ends 0.05 higher.
        const Point foot = f.At(0.25f * static_cast<float>(i + 1), i == 1 ? 0.56f : 0.61f);
        DrawHead(canvas, {foot.X - side / 2.0f, foot.Y - side, foot.X + side / 2.0f, foot.Y},
                 LookOfType(i * 26 + (chinese ? 5 : 0)));
    }
    const float edge = f.Len(0.025f);
    canvas.Fill(RoundedBox(ribbon.Inset(-edge), f.Len(0.1f) + edge), Ink);
    const Colour band = base.Shade(-0.35f);
    canvas.Fill(RoundedBox(ribbon, f.Len(0.1f)),
                Paint::Gradient(band.Shade(0.25f), band, ribbon.Top, ribbon.Bottom));
    canvas.Fill(RoundedBox(f.Sub(0.1f, 0.61f, 0.9f, 0.67f), f.Len(0.03f)), White.WithAlpha(0.2f));
    // The limit is a share of the whole area, not of the ribbon, which spans 0.92 of it; the
    // difference is the margin beside the text. By now the tile is already painted, so a throw
    // leaves the canvas half drawn.
    if (static_cast<float>(name.Width) > RibbonTextWidth * area.Width()) {
        throw std::runtime_error("the splash's name is too wide for its ribbon");
    }
    const int x =
        static_cast<int>(std::lround(ribbon.Left + (ribbon.Width() - static_cast<float>(name.Width)) / 2.0f));
    const int y = static_cast<int>(
        std::lround(ribbon.Top + (ribbon.Height() - static_cast<float>(name.Height)) / 2.0f));
    PaintLettering(canvas, name, x, y, White, 4);
}

} // namespace pictures
