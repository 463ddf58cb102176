/*
 * Draws small symbols into a given box, with positions taken from Frame as fractions of the box
 * and thicknesses as fractions of its shorter side. A symbol is first put together as one Shape
 * with Union or Subtract and then passed to Inked, which lays the dark edge below the paint.
 * Joining first matters, as the edge then follows the outer outline instead of crossing the symbol
 * where its parts meet. The functions keep no state, so other drawings can call them for any box
 * of their canvas.
 */
#include "Icons.h"

#include "Frame.h"

#include <utility>

namespace pictures {

namespace {

const Colour Edge = Ink;
const Colour Gold = Colour::Hex(0xffc93c);

// The shape with a dark edge around it.
void Inked(Canvas& canvas, const Shape& shape, const Paint& paint, float edge) {
    canvas.Fill(Grow(shape, edge), Edge);
    canvas.Fill(shape, paint);
}

} // namespace

void DrawTick(Canvas& canvas, const Box& area) {
    const Frame f{area};
    const Shape tick = Polyline({f.At(0.18f, 0.52f), f.At(0.42f, 0.76f), f.At(0.84f, 0.26f)}, f.Len(0.14f));
    Inked(canvas, tick, Colour::Hex(0x5cc15a), f.Len(0.04f));
}

void DrawCross(Canvas& canvas, const Box& area) {
    const Frame f{area};
    const Shape cross = Union(Line(f.At(0.24f, 0.24f), f.At(0.76f, 0.76f), f.Len(0.14f)),
                              Line(f.At(0.76f, 0.24f), f.At(0.24f, 0.76f), f.Len(0.14f)));
    Inked(canvas, cross, Colour::Hex(0xf0545a), f.Len(0.04f));
}

void DrawLock(Canvas& canvas, const Box& area, bool open) {
    const Frame f{area};
    // Heights grow downwards, so a negative lift raises the shackle. Open, its right foot moves
    // from 0.42 to 0.30, clear of the body's top at 0.42.
    const float lift = open ? -0.12f : 0.0f;
    const Shape shackle =
        Polyline({f.At(0.32f, 0.48f + lift), f.At(0.32f, 0.3f + lift), f.At(0.4f, 0.17f + lift),
                  f.At(0.6f, 0.17f + lift), f.At(0.68f, 0.3f + lift), f.At(0.68f, 0.42f + lift)},
                 f.Len(0.09f));
    Inked(canvas, shackle, Colour::Hex(0xadb5bd), f.Len(0.03f));
    const Box body = f.Sub(0.2f, 0.42f, 0.8f, 0.86f);
    // Drawn after the shackle so that the body covers its feet when the lock is closed.
    Inked(canvas, RoundedBox(body, f.Len(0.08f)),
          Paint::Gradient(Gold.Shade(0.2f), Gold.Shade(-0.2f), body.Top, body.Bottom), f.Len(0.03f));
    canvas.Fill(Union(Circle(f.At(0.5f, 0.58f), f.Len(0.06f)),
                      Line(f.At(0.5f, 0.6f), f.At(0.5f, 0.72f), f.Len(0.05f))),
                Edge);
}

void DrawCoin(Canvas& canvas, const Box& area) {
    const Frame f{area};
    const Point centre = f.At(0.5f, 0.5f);
    Inked(canvas, Circle(centre, f.Len(0.4f)), Gold.Shade(-0.2f), f.Len(0.03f));
    // The face's radius of 0.31 inside 0.4 leaves a darker ring 0.09 wide as the coin's rim.
    canvas.Fill(Circle(centre, f.Len(0.31f)), Paint::Gradient(Gold.Shade(0.3f), Gold, area.Top, area.Bottom));
    canvas.Fill(Star(centre, f.Len(0.18f), f.Len(0.08f), 5), Gold.Shade(-0.25f));
}

void DrawStar(Canvas& canvas, const Box& area, bool filled) {
    const Frame f{area};
    // The centre is below the middle because a star with a point up reaches further up than down:
    // 0.44 above, but about 0.36 to its lower points. Both margins come to about 0.1.
    const Shape star = Star(f.At(0.5f, 0.54f), f.Len(0.44f), f.Len(0.2f), 5);
    if (filled) {
        Inked(canvas, star, Paint::Gradient(Gold.Shade(0.3f), Gold.Shade(-0.1f), area.Top, area.Bottom),
              f.Len(0.03f));
    } else {
        // The same two layers as Inked with the same edge width, so an empty star has the same
        // outline as a filled one and the two can be swapped in place.
        canvas.Fill(Grow(star, f.Len(0.03f)), Edge);
        canvas.Fill(star, Colour::Hex(0x6c757d));
    }
}

void DrawHeart(Canvas& canvas, const Box& area) {
    const Frame f{area};
    // The lobes overlap by 0.04 in the middle (0.52 against 0.48), and the triangle's flat top at
    // 0.44 runs through them, so no gap is left between the three parts.
    const Shape heart =
        Union(Union(Circle(f.At(0.34f, 0.38f), f.Len(0.18f)), Circle(f.At(0.66f, 0.38f), f.Len(0.18f))),
              Polygon({f.At(0.17f, 0.44f), f.At(0.83f, 0.44f), f.At(0.5f, 0.84f)}));
    Inked(canvas, heart, Paint::Gradient(Colour::Hex(0xff6b8b), Colour::Hex(0xe63946), area.Top, area.Bottom),
          f.Len(0.03f));
}

void DrawArrow(Canvas& canvas, const Box& area, Direction direction) {
    const Frame f{area};
    // Drawn pointing right, then turned by swapping or mirroring the unit coordinates.
    const auto at = [&](float u, float v) {
        // The tip at (0.86, 0.5) stays there for Right and becomes (0.14, 0.5) for Left, (0.5,
        // 0.86) for Down and (0.5, 0.14) for Up. Left and Down are mirror images, so their points
        // reach Polygon in the opposite turning order.
        switch (direction) {
        case Direction::Right:
            return f.At(u, v);
        case Direction::Left:
            return f.At(1.0f - u, v);
        case Direction::Down:
            return f.At(v, u);
        case Direction::Up:
            return f.At(v, 1.0f - u);
        }
        // Reached only by a value outside the four enumerators, which is then drawn pointing
        // right.
        return f.At(u, v);
    };
    const Shape arrow = Polygon({at(0.16f, 0.4f), at(0.5f, 0.4f), at(0.5f, 0.18f), at(0.86f, 0.5f),
                                 at(0.5f, 0.82f), at(0.5f, 0.6f), at(0.16f, 0.6f)});
    Inked(canvas, arrow, Colour::Hex(0xffffff), f.Len(0.04f));
}

void DrawPlay(Canvas& canvas, const Box& area) {
    const Frame f{area};
    Inked(canvas, Polygon({f.At(0.3f, 0.2f), f.At(0.8f, 0.5f), f.At(0.3f, 0.8f)}), White, f.Len(0.04f));
}

void DrawPause(Canvas& canvas, const Box& area) {
    const Frame f{area};
    const float r = f.Len(0.04f);
    // The bars mirror each other about 0.5 and leave a gap of 0.16, wide enough for the dark edge
    // of 0.04 on both sides with the background still showing between.
    Inked(
        canvas,
        Union(RoundedBox(f.Sub(0.24f, 0.2f, 0.42f, 0.8f), r), RoundedBox(f.Sub(0.58f, 0.2f, 0.76f, 0.8f), r)),
        White, f.Len(0.04f));
}

void DrawHome(Canvas& canvas, const Box& area) {
    const Frame f{area};
    const Shape house = Union(Polygon({f.At(0.12f, 0.5f), f.At(0.5f, 0.16f), f.At(0.88f, 0.5f)}),
                              RoundedBox(f.Sub(0.24f, 0.44f, 0.76f, 0.84f), f.Len(0.04f)));
    // The door is cut down to 0.86, past the wall's bottom at 0.84, so it opens at the floor
    // instead of leaving a strip of wall under it.
    Inked(canvas, Subtract(house, RoundedBox(f.Sub(0.42f, 0.6f, 0.58f, 0.86f), f.Len(0.03f))), White,
          f.Len(0.04f));
}

void DrawEgg(Canvas& canvas, const Box& area, bool hatched) {
    const Frame f{area};
    const Colour shell = Colour::Hex(0xfff1d6);
    if (!hatched) {
        const Shape egg = Ellipse(f.At(0.5f, 0.54f), f.Len(0.3f), f.Len(0.38f));
        Inked(canvas, egg, Paint::Gradient(White, shell, area.Top, area.Bottom), f.Len(0.03f));
        canvas.Fill(Circle(f.At(0.4f, 0.44f), f.Len(0.06f)), Colour::Hex(0x8ecae6));
        canvas.Fill(Circle(f.At(0.6f, 0.66f), f.Len(0.05f)), Colour::Hex(0x8ecae6));
        return;
    }
    // The lower half of the shell with a zigzag rim.
    const Shape lower =
        Subtract(Ellipse(f.At(0.5f, 0.58f), f.Len(0.3f), f.Len(0.34f)),
                 Polygon({f.At(0.1f, 0.1f), f.At(0.9f, 0.1f), f.At(0.9f, 0.5f), f.At(0.8f, 0.58f),
                          f.At(0.7f, 0.5f), f.At(0.6f, 0.58f), f.At(0.5f, 0.5f), f.At(0.4f, 0.58f),
                          f.At(0.3f, 0.5f), f.At(0.2f, 0.58f), f.At(0.1f, 0.5f)}));
    Inked(canvas, lower, shell, f.Len(0.03f));
    Inked(canvas, Star(f.At(0.5f, 0.28f), f.Len(0.16f), f.Len(0.07f), 5), Gold, f.Len(0.02f));
}

void DrawDisc(Canvas& canvas, const Box& area, const Colour& colour) {
    const Frame f{area};
    // One pixel less than half the shorter side keeps the rim off the box's border. There is no
    // dark edge here, and the box's shorter side must be over 2 pixels for the radius to be
    // positive.
    canvas.Fill(Circle(f.At(0.5f, 0.5f), f.Len(0.5f) - 1.0f), colour);
}

} // namespace pictures
