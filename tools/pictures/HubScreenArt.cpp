/*
 * Draws the hub screen's pictures and registers them in the atlas by name. AddHubScreenArt is the
 * way in: it passes the atlas a size and a drawing callback for each picture, with borders for the
 * two that stretch. The icons share one signature, a canvas and a box, and go through AddIcon,
 * while the bar, the pill, the badge and the buttons work from the canvas area directly. Shapes
 * are built up from back to front, so the order of the fills is part of each drawing.
 */
#include "HubScreenArt.h"

#include "Frame.h"

#include <array>
#include <cmath>
#include <string>

namespace pictures {

namespace {

constexpr int IconSide = 96;
constexpr int RoundSide = 128;
const Colour Gold = Colour::Hex(0xffc93c);

// The grown shape goes down first in Ink and the shape itself covers its middle, leaving an edge
// of `edge` pixels outside the outline. Drawings must leave that much room around their shapes.
void Inked(Canvas& canvas, const Shape& shape, const Paint& paint, float edge) {
    canvas.Fill(Grow(shape, edge), Ink);
    canvas.Fill(shape, paint);
}

// A deep sky-blue band with a lighter rim above a darker lip; sliced over the screen's top.
void DrawTopBar(Canvas& canvas) {
    // The corners, 34 in radius and inset by 1, end 35 pixels in, within the border of 40 given in
    // AddHubScreenArt. A larger radius than the border allows would bring the curve into the part
    // that stretches.
    const Box area = canvas.Area().Inset(1.0f);
    const Colour face = Colour::Hex(0x3a6fd8);
    canvas.Fill(RoundedBox(area, 34.0f), face.Shade(-0.35f));
    // Stopping 8 pixels short of the bottom leaves the darker shape behind visible as the lip.
    const Box top{area.Left, area.Top, area.Right, area.Bottom - 8.0f};
    canvas.Fill(RoundedBox(top, 32.0f), Paint::Gradient(face.Shade(0.2f), face, top.Top, top.Bottom));
    const Box rim{top.Left + 6.0f, top.Bottom - 10.0f, top.Right - 6.0f, top.Bottom - 5.0f};
    canvas.Fill(RoundedBox(rim, 2.5f), White.WithAlpha(0.25f));
}

// A capsule of dark glass with a thin light rim: the coins' and the bar's backing.
void DrawPill(Canvas& canvas) {
    const Box area = canvas.Area().Inset(1.0f);
    // Half the height makes the ends full semicircles: 64 less the inset of 1 on both sides is 62,
    // so the radius is 31.
    const float radius = area.Height() / 2.0f;
    canvas.Fill(RoundedBox(area, radius), White.WithAlpha(0.55f));
    const Box inner = area.Inset(3.0f);
    // The radius shrinks by the same 3 pixels as the box, 31 to 28, which is again half the inner
    // height of 56. That keeps the rim equally wide round the ends.
    canvas.Fill(
        RoundedBox(inner, radius - 3.0f),
        Paint::Gradient(Colour::Hex(0x1b1f3b, 0.85f), Colour::Hex(0x2b2d42, 0.85f), inner.Top, inner.Bottom));
}

// A purple medal with a gold star: the popularity level.
void DrawStarBadge(Canvas& canvas) {
    const Frame f{canvas.Area()};
    const Colour face = Colour::Hex(0x9b5de5);
    // Sits 0.02 lower than the white disc and is 0.01 larger, so it reaches 0.99 against 0.96 at
    // the bottom and stays hidden at the top, where it looks like a lip.
    canvas.Fill(Circle(f.At(0.5f, 0.52f), f.Len(0.47f)), face.Shade(-0.4f));
    canvas.Fill(Circle(f.At(0.5f, 0.5f), f.Len(0.46f)), White);
    // The gradient runs from 0.1 to 0.9, exactly the height of this disc (0.5 plus and minus 0.4).
    canvas.Fill(
        Circle(f.At(0.5f, 0.5f), f.Len(0.4f)),
        Paint::Gradient(face.Shade(0.25f), face.Shade(-0.1f), f.At(0.0f, 0.1f).Y, f.At(0.0f, 0.9f).Y));
    Inked(canvas, Star(f.At(0.5f, 0.52f), f.Len(0.3f), f.Len(0.14f), 5), Gold, f.Len(0.03f));
}

// A round button face with a lip, lit from above.
void DrawRoundButton(Canvas& canvas, const Colour& face) {
    // The inset gives the lip room: its lower end is at 0.53 + 0.48 = 1.01, just past the frame.
    // With 124 pixels inside a picture of 128 that is about 127.2, still on the canvas.
    const Frame f{canvas.Area().Inset(2.0f)};
    canvas.Fill(Circle(f.At(0.5f, 0.53f), f.Len(0.48f)), face.Shade(-0.35f));
    canvas.Fill(Circle(f.At(0.5f, 0.48f), f.Len(0.47f)), White);
    canvas.Fill(Circle(f.At(0.5f, 0.48f), f.Len(0.43f)),
                Paint::Gradient(face.Shade(0.3f), face, f.At(0.0f, 0.05f).Y, f.At(0.0f, 0.9f).Y));
    canvas.Fill(Ellipse(f.At(0.5f, 0.26f), f.Len(0.26f), f.Len(0.1f)), White.WithAlpha(0.3f));
}

void DrawGear(Canvas& canvas, const Box& area) {
    const Frame f{area};
    Shape gear = Circle(f.At(0.5f, 0.5f), f.Len(0.3f));
    // Eight spokes 45 degrees apart run from the centre to just beyond the body's radius of 0.3,
    // so their ends stand out as teeth.
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float angle = static_cast<float>(tooth) * 3.14159265f / 4.0f;
        const Point tip{f.At(0.5f, 0.5f).X + std::cos(angle) * f.Len(0.34f),
                        f.At(0.5f, 0.5f).Y + std::sin(angle) * f.Len(0.34f)};
        gear = Union(gear, Line(f.At(0.5f, 0.5f), tip, f.Len(0.15f)));
    }
    // The hole is cut after the spokes are joined, because they all cross the centre and would
    // fill it again. The dark edge follows the hole too.
    Inked(canvas, Subtract(gear, Circle(f.At(0.5f, 0.5f), f.Len(0.12f))), White, f.Len(0.04f));
}

// A clipboard with two ticked lines.
void DrawMissions(Canvas& canvas, const Box& area) {
    const Frame f{area};
    Inked(canvas, RoundedBox(f.Sub(0.2f, 0.14f, 0.8f, 0.9f), f.Len(0.08f)), White, f.Len(0.04f));
    canvas.Fill(RoundedBox(f.Sub(0.36f, 0.08f, 0.64f, 0.22f), f.Len(0.05f)), Colour::Hex(0x9b5de5));
    // Each line is placed by its own height: at 0.42 the tick goes from 0.42 down to 0.49 and up
    // to 0.36.
    for (const float y : {0.42f, 0.66f}) {
        canvas.Fill(Polyline({f.At(0.3f, y), f.At(0.37f, y + 0.07f), f.At(0.48f, y - 0.06f)}, f.Len(0.06f)),
                    Colour::Hex(0x5cc15a));
        canvas.Fill(Line(f.At(0.56f, y), f.At(0.7f, y), f.Len(0.06f)), Ink.WithAlpha(0.7f));
    }
}

// A red box with a gold ribbon and bow.
void DrawGift(Canvas& canvas, const Box& area) {
    const Frame f{area};
    const Colour red = Colour::Hex(0xf0545a);
    Inked(canvas, RoundedBox(f.Sub(0.16f, 0.44f, 0.84f, 0.9f), f.Len(0.06f)), red, f.Len(0.04f));
    // The lid overlaps the box from 0.44 to 0.48 and is drawn later, which hides the box's upper
    // edge; the ribbon then crosses both.
    Inked(canvas, RoundedBox(f.Sub(0.1f, 0.32f, 0.9f, 0.48f), f.Len(0.05f)), red.Shade(0.15f), f.Len(0.04f));
    canvas.Fill(RoundedBox(f.Sub(0.43f, 0.32f, 0.57f, 0.9f), f.Len(0.02f)), Gold);
    // The loops end at 0.49 and 0.51, and the dark edge of 0.035 closes that gap, so they look
    // tied together.
    Inked(canvas,
          Union(Ellipse(f.At(0.36f, 0.22f), f.Len(0.13f), f.Len(0.09f)),
                Ellipse(f.At(0.64f, 0.22f), f.Len(0.13f), f.Len(0.09f))),
          Gold, f.Len(0.035f));
}

// A paw print: the character list.
void DrawPaw(Canvas& canvas, const Box& area) {
    const Frame f{area};
    Shape paw = Ellipse(f.At(0.5f, 0.64f), f.Len(0.22f), f.Len(0.18f));
    for (const auto& [u, v] : std::array<std::pair<float, float>, 4>{
             {{0.22f, 0.42f}, {0.38f, 0.24f}, {0.62f, 0.24f}, {0.78f, 0.42f}}}) {
        // Joining the toes to the pad before inking puts all the dark edge beneath all the white,
        // so no part's edge cuts into another.
        paw = Union(paw, Ellipse(f.At(u, v), f.Len(0.09f), f.Len(0.11f)));
    }
    Inked(canvas, paw, White, f.Len(0.04f));
}

// A party popper spraying confetti.
void DrawParty(Canvas& canvas, const Box& area) {
    const Frame f{area};
    Inked(canvas, Polygon({f.At(0.14f, 0.88f), f.At(0.34f, 0.38f), f.At(0.62f, 0.66f)}), Gold, f.Len(0.04f));
    canvas.Fill(Line(f.At(0.22f, 0.68f), f.At(0.44f, 0.76f), f.Len(0.05f)), Colour::Hex(0xf0545a));
    const std::array<std::pair<Point, std::uint32_t>, 5> bits = {{{f.At(0.58f, 0.22f), 0xf0545a},
                                                                  {f.At(0.8f, 0.3f), 0x5cc15a},
                                                                  {f.At(0.72f, 0.12f), 0xffffff},
                                                                  {f.At(0.86f, 0.52f), 0x3fa7f0},
                                                                  {f.At(0.46f, 0.12f), 0xffc93c}}};
    for (const auto& [at, colour] : bits) {
        Inked(canvas, Circle(at, f.Len(0.06f)), Colour::Hex(colour), f.Len(0.025f));
    }
}

// The drawing function is captured as a plain pointer, and the icon's box is the whole canvas.
void AddIcon(Atlas& atlas, const char* name, void (*draw)(Canvas&, const Box&)) {
    atlas.Add(name, IconSide, IconSide, [draw](Canvas& canvas) { draw(canvas, canvas.Area()); });
}

} // namespace

void AddHubScreenArt(Atlas& atlas) {
    atlas.Add("top_bar", 96, 96, DrawTopBar, SpriteBorder::All(40));
    atlas.Add("pill", 96, 64, DrawPill, SpriteBorder::All(31));
    atlas.Add("badge_star", RoundSide, RoundSide, DrawStarBadge);
    // Round faces by the number at the end: 1 green, 2 blue, 3 orange, 4 purple.
    const std::array<std::uint32_t, 4> faces = {0x5cc15a, 0x3fa7f0, 0xffa630, 0x9b5de5};
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const Colour face = Colour::Hex(faces[i]);
        // `face` belongs to this pass of the loop, so the callback keeps its own copy. The names
        // count from 1: "round_1" to "round_4".
        atlas.Add("round_" + std::to_string(i + 1), RoundSide, RoundSide,
                  [face](Canvas& canvas) { DrawRoundButton(canvas, face); });
    }
    AddIcon(atlas, "gear", DrawGear);
    AddIcon(atlas, "missions", DrawMissions);
    AddIcon(atlas, "gift", DrawGift);
    AddIcon(atlas, "paw", DrawPaw);
    AddIcon(atlas, "party", DrawParty);
}

} // namespace pictures
