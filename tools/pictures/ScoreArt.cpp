/*
 * Adds the ribbon, the row background and the mystery box to an atlas. The ribbon and the box are
 * painted here back to front, with ink rims, while the row background is an ordinary panel from
 * the shared widgets. The ribbon and the row also carry sprite borders, which have to agree with
 * where their ends and corners are drawn.
 */
#include "ScoreArt.h"

#include "Frame.h"
#include "Widgets.h"

namespace pictures {

namespace {

const Colour Edge = Ink;

void Inked(Canvas& canvas, const Shape& shape, const Paint& paint, float edge) {
    canvas.Fill(Grow(shape, edge), Edge);
    canvas.Fill(shape, paint);
}

// A red banner with folded tails, stretched sideways between its ends.
void DrawRibbon(Canvas& canvas) {
    const Frame f{canvas.Area()};
    const Colour red = Colour::Hex(0xf0545a);
    // The tails come before the band, which starts at 0.14 and so covers their inner ends at 0.22.
    // The point at (0.1, 0.61) cuts the notch into the outer end.
    Inked(canvas,
          Polygon({f.At(0.02f, 0.3f), f.At(0.22f, 0.3f), f.At(0.22f, 0.92f), f.At(0.02f, 0.92f),
                   f.At(0.1f, 0.61f)}),
          red.Shade(-0.25f), f.Len(0.04f));
    Inked(canvas,
          Polygon({f.At(0.98f, 0.3f), f.At(0.78f, 0.3f), f.At(0.78f, 0.92f), f.At(0.98f, 0.92f),
                   f.At(0.9f, 0.61f)}),
          red.Shade(-0.25f), f.Len(0.04f));
    const Box band = f.Sub(0.14f, 0.08f, 0.86f, 0.78f);
    Inked(canvas, RoundedBox(band, f.Len(0.1f)),
          Paint::Gradient(red.Shade(0.15f), red, band.Top, band.Bottom), f.Len(0.04f));
}

// A gift box with a gold bow and a question mark.
void DrawMysteryBox(Canvas& canvas) {
    const Frame f{canvas.Area()};
    const Colour purple = Colour::Hex(0x9b5de5);
    const Colour gold = Colour::Hex(0xffc93c);
    const Box body = f.Sub(0.14f, 0.4f, 0.86f, 0.92f);
    Inked(canvas, RoundedBox(body, f.Len(0.05f)),
          Paint::Gradient(purple.Shade(0.1f), purple.Shade(-0.2f), body.Top, body.Bottom), f.Len(0.03f));
    const Box lid = f.Sub(0.08f, 0.28f, 0.92f, 0.44f);
    Inked(canvas, RoundedBox(lid, f.Len(0.04f)), purple.Shade(0.2f), f.Len(0.03f));
    // One strip crosses both lid and body, so it has to follow the two; radius 0 keeps its corners
    // square.
    canvas.Fill(RoundedBox(f.Sub(0.44f, 0.28f, 0.56f, 0.92f), 0.0f), gold);
    Inked(canvas, Ellipse(f.At(0.36f, 0.2f), f.Len(0.14f), f.Len(0.08f)), gold, f.Len(0.025f));
    Inked(canvas, Ellipse(f.At(0.64f, 0.2f), f.Len(0.14f), f.Len(0.08f)), gold, f.Len(0.025f));
    // The two loops meet at 0.5 (0.36 + 0.14 and 0.64 - 0.14), and the knot drawn last hides that
    // joint.
    Inked(canvas, Circle(f.At(0.5f, 0.24f), f.Len(0.07f)), gold.Shade(-0.15f), f.Len(0.025f));
    // The question mark stays left of 0.43, clear of the gold strip that begins at 0.44.
    const Shape mark = Union(Polyline({f.At(0.28f, 0.56f), f.At(0.3f, 0.5f), f.At(0.36f, 0.48f),
                                       f.At(0.4f, 0.53f), f.At(0.33f, 0.62f), f.At(0.33f, 0.68f)},
                                      f.Len(0.05f)),
                             Circle(f.At(0.33f, 0.79f), f.Len(0.035f)));
    canvas.Fill(mark, White);
}

} // namespace

void AddScoreArt(Atlas& atlas) {
    // The 56-pixel borders hold the tails and leave 80 of the 192 pixels of width between them.
    atlas.Add(
        "ribbon", 192, 96, [](Canvas& canvas) { DrawRibbon(canvas); }, SpriteBorder{56, 30, 56, 30});
    // The panel's corners end 27 pixels in (radius 26 plus a 1-pixel margin), inside the 34-pixel
    // border. A larger radius needs a larger border.
    atlas.Add(
        "row_bg", 96, 96,
        [](Canvas& canvas) { DrawPanel(canvas, Colour::Hex(0xf3e6c8), Colour::Hex(0xd9c6a5), 26.0f); },
        SpriteBorder::All(34));
    atlas.Add("mystery_box", 192, 192, [](Canvas& canvas) { DrawMysteryBox(canvas); });
}

} // namespace pictures
