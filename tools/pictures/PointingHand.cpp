#include "PointingHand.h"

#include "Frame.h"

#include <cmath>
#include <vector>

namespace pictures {

namespace {

// Places points given upright (finger straight up) in units of the area, turned about the
// palm so that the finger leans to the left.
struct TiltedHand {
    Frame F;
    float Cos = std::cos(-0.3f);
    float Sin = std::sin(-0.3f);

    Point At(float u, float v) const {
        const float du = u - 0.55f;
        const float dv = v - 0.62f;
        return F.At(0.52f + du * Cos - dv * Sin, 0.6f + du * Sin + dv * Cos);
    }
    Shape Stroke(float u0, float v0, float u1, float v1, float width) const {
        return Line(At(u0, v0), At(u1, v1), F.Len(width));
    }
    Shape Block(float left, float top, float right, float bottom, float round) const {
        return Grow(Polygon({At(left, top), At(right, top), At(right, bottom), At(left, bottom)}),
                    F.Len(round));
    }
};

} // namespace

void DrawPointingHand(Canvas& canvas, const Box& area) {
    const TiltedHand hand{Frame{area}};
    const Frame& f = hand.F;
    const Shape finger = hand.Stroke(0.45f, 0.55f, 0.45f, 0.16f, 0.17f);
    const Shape thumb = hand.Stroke(0.4f, 0.72f, 0.24f, 0.52f, 0.15f);
    const Shape palm = hand.Block(0.42f, 0.5f, 0.68f, 0.8f, 0.07f);
    // The middle, ring and little fingers curled into the palm, their knuckles in a row.
    const Shape curled = Union(
        Union(hand.Stroke(0.58f, 0.5f, 0.7f, 0.5f, 0.14f), hand.Stroke(0.6f, 0.62f, 0.72f, 0.62f, 0.14f)),
        hand.Stroke(0.6f, 0.73f, 0.7f, 0.73f, 0.13f));
    const Shape glove = Union(Union(finger, thumb), Union(palm, curled));
    const Shape cuff = hand.Block(0.4f, 0.84f, 0.72f, 0.93f, 0.035f);
    const float edge = f.Len(0.035f);
    canvas.Fill(Grow(Union(glove, cuff), edge), Ink);
    canvas.Fill(glove, Paint::Gradient(White, Colour::Hex(0xdfe6f0), area.Top, area.Bottom));
    canvas.Fill(cuff, Colour::Hex(0xf0545a));
    const Colour crease = Ink.WithAlpha(0.55f);
    const float line = f.Len(0.022f);
    canvas.Fill(hand.Stroke(0.6f, 0.56f, 0.72f, 0.56f, 0.022f), crease);
    canvas.Fill(hand.Stroke(0.62f, 0.675f, 0.73f, 0.675f, 0.022f), crease);
    canvas.Fill(Line(hand.At(0.41f, 0.63f), hand.At(0.45f, 0.58f), line), crease);
}

} // namespace pictures
