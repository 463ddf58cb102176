/*
 * Draws an island in three forms from its ThemeLook: a round badge, a wide preview and a vending
 * machine. The badge and the preview lay out sky, water and ground in the theme's colours, then
 * call DrawLandmark with a smaller frame whose bottom edge lies on the ground. The landmark is
 * therefore described once, in fractions of whatever frame it gets, and fits both. The vending
 * machine uses the same look for its casing and glass and borrows DrawStar from the icons to show
 * its level.
 */
#include "Islands.h"

#include "Frame.h"
#include "Icons.h"

#include <array>

namespace pictures {

namespace {

// The island's landmark standing on the ground line at the bottom of the frame.
void DrawLandmark(Canvas& canvas, const Frame& f, const ThemeLook& look) {
    const Colour dark = look.Ground.Shade(-0.4f);
    switch (look.Mark) {
    case Landmark::Towers:
        canvas.Fill(RoundedBox(f.Sub(0.2f, 0.35f, 0.4f, 1.0f), f.Len(0.03f)), Colour::Hex(0x6c7a89));
        canvas.Fill(RoundedBox(f.Sub(0.45f, 0.1f, 0.65f, 1.0f), f.Len(0.03f)), Colour::Hex(0x4a5568));
        canvas.Fill(RoundedBox(f.Sub(0.68f, 0.5f, 0.84f, 1.0f), f.Len(0.03f)), Colour::Hex(0x718096));
        // Windows start at 0.2, 0.38, 0.56 and 0.74, all on the middle tower, which spans 0.45 to
        // 0.65.
        for (int row = 0; row < 4; ++row) {
            const float v = 0.2f + 0.18f * static_cast<float>(row);
            canvas.Fill(RoundedBox(f.Sub(0.5f, v, 0.6f, v + 0.08f), f.Len(0.01f)), look.Accent);
        }
        break;
    case Landmark::Barn:
        canvas.Fill(RoundedBox(f.Sub(0.25f, 0.45f, 0.75f, 1.0f), f.Len(0.02f)), look.Accent);
        canvas.Fill(Polygon({f.At(0.18f, 0.5f), f.At(0.5f, 0.15f), f.At(0.82f, 0.5f)}),
                    look.Accent.Shade(-0.3f));
        canvas.Fill(RoundedBox(f.Sub(0.42f, 0.65f, 0.58f, 1.0f), f.Len(0.02f)), White);
        break;
    case Landmark::Pines:
        // Each tree is its centre, the height of its tip and half its width. The first spans 0.14
        // to 0.46 and the second 0.42 to 0.82, so the taller one, drawn later, stands slightly in
        // front.
        for (const std::array<float, 3> tree :
             {std::array{0.3f, 0.25f, 0.16f}, std::array{0.62f, 0.05f, 0.2f}}) {
            canvas.Fill(RoundedBox(f.Sub(tree[0] - 0.03f, 0.75f, tree[0] + 0.03f, 1.0f), 0.0f), look.Accent);
            // The crown's base at 0.8 comes after the trunk and covers its top, which starts at
            // 0.75.
            canvas.Fill(Polygon({f.At(tree[0] - tree[2], 0.8f), f.At(tree[0], tree[1]),
                                 f.At(tree[0] + tree[2], 0.8f)}),
                        look.Ground.Shade(-0.2f));
        }
        break;
    case Landmark::Antenna:
        canvas.Fill(Polygon({f.At(0.35f, 1.0f), f.At(0.5f, 0.1f), f.At(0.65f, 1.0f)}), Colour::Hex(0x212529));
        canvas.Fill(Circle(f.At(0.5f, 0.1f), f.Len(0.07f)), look.Accent);
        // The ring has a radius of 0.16 round a point only 0.1 from the top, so it rises above the
        // frame. The frame doesn't clip; callers need some room over the landmark.
        canvas.Fill(Outline(Circle(f.At(0.5f, 0.1f), f.Len(0.16f)), f.Len(0.03f)),
                    look.Accent.WithAlpha(0.6f));
        break;
    case Landmark::Palm:
        canvas.Fill(Polyline({f.At(0.45f, 1.0f), f.At(0.5f, 0.6f), f.At(0.58f, 0.25f)}, f.Len(0.07f)),
                    Colour::Hex(0x9c6644));
        for (const float u : {0.28f, 0.42f, 0.74f, 0.88f}) {
            canvas.Fill(Line(f.At(0.58f, 0.25f), f.At(u, u < 0.5f ? 0.35f : 0.4f), f.Len(0.08f)),
                        look.Accent);
        }
        break;
    case Landmark::Cactus:
        canvas.Fill(RoundedBox(f.Sub(0.42f, 0.2f, 0.58f, 1.0f), f.Len(0.08f)), look.Accent);
        // Both arms start inside the trunk (0.45 and 0.55, between 0.42 and 0.58), so the joints
        // show no gap.
        canvas.Fill(Polyline({f.At(0.45f, 0.65f), f.At(0.28f, 0.65f), f.At(0.28f, 0.4f)}, f.Len(0.1f)),
                    look.Accent);
        canvas.Fill(Polyline({f.At(0.55f, 0.55f), f.At(0.72f, 0.55f), f.At(0.72f, 0.32f)}, f.Len(0.1f)),
                    look.Accent);
        break;
    case Landmark::Mesa:
        canvas.Fill(Polygon({f.At(0.1f, 1.0f), f.At(0.25f, 0.3f), f.At(0.75f, 0.3f), f.At(0.9f, 1.0f)}),
                    dark);
        // At the band's top, 0.5, the slope is at about 0.21, so a band from 0.22 to 0.78 stays
        // inside the rock.
        canvas.Fill(RoundedBox(f.Sub(0.22f, 0.5f, 0.78f, 0.58f), 0.0f), look.Accent);
        break;
    case Landmark::Peak:
        canvas.Fill(Polygon({f.At(0.1f, 1.0f), f.At(0.5f, 0.1f), f.At(0.9f, 1.0f)}), look.Accent);
        // The cap's corners lie on the mountain's slopes: at height 0.5 the side is at 0.5 - 0.4 *
        // 0.4 / 0.9, about 0.32. Moving the peak means working them out again.
        canvas.Fill(Polygon({f.At(0.32f, 0.5f), f.At(0.5f, 0.1f), f.At(0.68f, 0.5f), f.At(0.5f, 0.42f)}),
                    White);
        break;
    }
}

} // namespace

void DrawIslandBadge(Canvas& canvas, const Box& area, const ThemeLook& look) {
    const Frame f{area};
    const Point centre = f.At(0.5f, 0.5f);
    canvas.Fill(Circle(centre, f.Len(0.48f)), Ink);
    canvas.Fill(Circle(centre, f.Len(0.45f)), Paint::Gradient(look.Sky, look.Water, area.Top, area.Bottom));
    canvas.Fill(Ellipse(f.At(0.5f, 0.72f), f.Len(0.34f), f.Len(0.12f)), look.Ground);
    // The landmark's foot is at 0.7, inside the ground's ellipse, which covers 0.6 to 0.84, so it
    // doesn't float over the water.
    DrawLandmark(canvas, Frame{f.Sub(0.3f, 0.22f, 0.7f, 0.7f)}, look);
}

void DrawIslandPreview(Canvas& canvas, const Box& area, const ThemeLook& look) {
    const Frame f{area};
    canvas.Fill(RoundedBox(area, f.Len(0.08f)),
                Paint::Gradient(look.Sky.Shade(0.3f), look.Sky, area.Top, area.Bottom));
    canvas.Fill(Circle(f.At(0.85f, 0.2f), f.Len(0.1f)), Colour::Hex(0xfff3b0));
    for (const float u : {0.15f, 0.55f}) {
        canvas.Fill(Union(Ellipse(f.At(u, 0.22f), f.Len(0.12f), f.Len(0.05f)),
                          Circle(f.At(u + 0.03f, 0.18f), f.Len(0.06f))),
                    White.WithAlpha(0.85f));
    }
    const Box sea = f.Sub(0.0f, 0.62f, 1.0f, 1.0f);
    // The corner radius is the same as the sky's, so the sea doesn't stick out at the preview's
    // lower corners.
    canvas.Fill(RoundedBox(sea, f.Len(0.08f)),
                Paint::Gradient(look.Water.Shade(0.2f), look.Water, sea.Top, sea.Bottom));
    // Both radii follow the shorter side, not the width. In a box of 200 by 100 the ground reaches
    // 90 pixels to each side of the middle, and the landmark's frame is 48 wide and 50 high.
    canvas.Fill(Ellipse(f.At(0.5f, 0.72f), f.Len(0.9f), f.Len(0.12f)), look.Ground);
    DrawLandmark(canvas, Frame{f.Sub(0.38f, 0.2f, 0.62f, 0.7f)}, look);
}

void DrawVendingMachine(Canvas& canvas, const Box& area, const ThemeLook& look, int level) {
    const Frame f{area};
    const Box body = f.Sub(0.2f, 0.16f, 0.8f, 0.94f);
    // A negative inset grows the body by 0.02 on each side, which gives the dark edge.
    canvas.Fill(RoundedBox(body.Inset(-f.Len(0.02f)), f.Len(0.08f)), Ink);
    canvas.Fill(RoundedBox(body, f.Len(0.07f)),
                Paint::Gradient(look.Accent.Shade(0.2f), look.Accent.Shade(-0.2f), body.Top, body.Bottom));
    const Box glass = f.Sub(0.27f, 0.24f, 0.73f, 0.62f);
    canvas.Fill(RoundedBox(glass, f.Len(0.04f)),
                Paint::Gradient(look.Sky.Shade(0.4f), look.Sky, glass.Top, glass.Bottom));
    static const std::array<std::uint32_t, 6> Capsules = {0xf25f5c, 0xffd166, 0x43aa8b,
                                                          0x4cc9f0, 0x9b5de5, 0xf784c5};
    // Levels 1, 2 and 3 show 4, 6 and 8 capsules. The limit of 8 keeps them to two rows of four,
    // since a third row would start at 0.3, close to the top of the glass.
    for (int i = 0; i < 2 + level * 2 && i < 8; ++i) {
        const float u = 0.34f + 0.11f * static_cast<float>(i % 4);
        const float v = 0.54f - 0.12f * static_cast<float>(i / 4);
        // Six colours serve up to eight capsules, so the seventh and eighth repeat the first two.
        canvas.Fill(Circle(f.At(u, v), f.Len(0.05f)),
                    Colour::Hex(Capsules[static_cast<std::size_t>(i) % Capsules.size()]));
    }
    canvas.Fill(RoundedBox(f.Sub(0.36f, 0.7f, 0.64f, 0.82f), f.Len(0.03f)), Ink);
    canvas.Fill(Circle(f.At(0.68f, 0.76f), f.Len(0.035f)), Colour::Hex(0xffc93c));
    for (int star = 0; star < level; ++star) {
        // Centres the row on 0.5 for any count: level 2 gives 0.42 and 0.58, level 3 gives 0.34,
        // 0.5 and 0.66. The step equals a star's box width, so the boxes touch without
        // overlapping.
        const float u = 0.5f + 0.16f * (static_cast<float>(star) - static_cast<float>(level - 1) / 2.0f);
        DrawStar(canvas, f.Sub(u - 0.08f, 0.0f, u + 0.08f, 0.16f), true);
    }
}

} // namespace pictures
