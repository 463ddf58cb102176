/*
 * Paints the loading pictures back to front, each later fill covering part of the earlier ones.
 * Positions and sizes are fractions of the given area, turned into pixels by a Frame, so a drawing
 * follows whatever box it is handed. Outlined parts go through Inked, while glows, clouds and
 * sparkles are filled straight onto the canvas with a translucent white or gold.
 */
#include "LoadingArt.h"

#include "Frame.h"

namespace pictures {

namespace {

const Colour Gold = Colour::Hex(0xffc93c);

// The grown ink goes down first, so the paint covers its middle and leaves a rim `edge` pixels
// wide outside the shape.
void Inked(Canvas& canvas, const Shape& shape, const Paint& paint, float edge) {
    canvas.Fill(Grow(shape, edge), Ink);
    canvas.Fill(shape, paint);
}

} // namespace

void DrawLoadingSky(Canvas& canvas, const Box& area, const Colour& top, const Colour& bottom) {
    const Frame f{area};
    canvas.Fill(RoundedBox(area, 0.0f), Paint::Gradient(top, bottom, area.Top, area.Bottom));
    const Colour cloud = White.WithAlpha(0.18f);
    for (int i = 0; i < 5; ++i) {
        const float u = 0.1f + 0.2f * static_cast<float>(i);
        // (i * 3) % 4 gives 0, 3, 2, 1, 0, so the heights run 0.7, 0.88, 0.82, 0.76, 0.7 and no
        // two neighbouring clouds are level.
        const float v = 0.7f + 0.06f * static_cast<float>((i * 3) % 4);
        canvas.Fill(Ellipse(f.At(u, v), f.Len(0.32f), f.Len(0.1f)), cloud);
    }
    for (int i = 0; i < 14; ++i) {
        const float u = 0.05f + 0.068f * static_cast<float>(i);
        // Stepping by 5 modulo 7 visits seven different heights before repeating, which scatters
        // the sparkles between 0.04 and 0.31, above the clouds.
        const float v = 0.04f + 0.045f * static_cast<float>((i * 5) % 7);
        canvas.Fill(Circle(f.At(u, v), f.Len(0.008f + 0.004f * static_cast<float>(i % 3))),
                    White.WithAlpha(0.7f));
    }
}

void DrawUfo(Canvas& canvas, const Box& area) {
    const Frame f{area};
    const float edge = f.Len(0.03f);
    const Colour glass = Colour::Hex(0x9be7ff);
    // The dome must come before the hull, which covers its lower part; the gradient therefore ends
    // at 0.5, near the hull's top.
    Inked(canvas, Ellipse(f.At(0.5f, 0.42f), f.Len(0.26f), f.Len(0.3f)),
          Paint::Gradient(glass.Shade(0.5f), glass, f.At(0, 0.12f).Y, f.At(0, 0.5f).Y), edge);
    canvas.Fill(Ellipse(f.At(0.42f, 0.3f), f.Len(0.06f), f.Len(0.1f)), White.WithAlpha(0.8f));
    const Colour hull = Colour::Hex(0x9b5de5);
    Inked(canvas, Ellipse(f.At(0.5f, 0.64f), f.Len(0.46f), f.Len(0.16f)),
          Paint::Gradient(hull.Shade(0.35f), hull.Shade(-0.2f), f.At(0, 0.5f).Y, f.At(0, 0.8f).Y), edge);
    for (int i = 0; i < 5; ++i) {
        const float u = 0.22f + 0.14f * static_cast<float>(i);
        // The two end lights sit at 0.64 and the three between them at 0.67, so the row sags along
        // the curve of the hull.
        const float v = 0.66f + (i == 0 || i == 4 ? -0.02f : 0.01f);
        Inked(canvas, Circle(f.At(u, v), f.Len(0.045f)), i % 2 == 0 ? Gold : Colour::Hex(0x5cf0a0),
              f.Len(0.015f));
    }
}

void DrawLandingIsland(Canvas& canvas, const Box& area) {
    const Frame f{area};
    const float edge = f.Len(0.03f);
    // The earth is drawn first and the grass overlaps its top.
    Inked(canvas, Ellipse(f.At(0.5f, 0.62f), f.Len(0.44f), f.Len(0.26f)), Colour::Hex(0xb5835a), edge);
    Inked(canvas, Ellipse(f.At(0.5f, 0.45f), f.Len(0.46f), f.Len(0.16f)),
          Paint::Gradient(Colour::Hex(0x8ee35a), Colour::Hex(0x4caf50), f.At(0, 0.3f).Y, f.At(0, 0.6f).Y),
          edge);
    canvas.Fill(Ellipse(f.At(0.5f, 0.45f), f.Len(0.18f), f.Len(0.05f)), Gold.WithAlpha(0.8f));
}

void DrawLoadingDot(Canvas& canvas, const Box& area) {
    const Frame f{area};
    Inked(canvas, Circle(f.At(0.5f, 0.5f), f.Len(0.4f)), Gold, f.Len(0.08f));
}

} // namespace pictures
