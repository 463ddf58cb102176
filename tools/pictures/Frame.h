// Places drawings inside a box: points and lengths given in units of the box (0..1 on
// each side) come out in pixels, so every drawing works at any picture size.
#pragma once

#include "Shape.h"

#include <algorithm>

namespace pictures {

struct Frame {
    Box Area;

    Point At(float u, float v) const { return {Area.Left + u * Area.Width(), Area.Top + v * Area.Height()}; }
    // A length in units of the shorter side.
    float Len(float units) const { return units * std::min(Area.Width(), Area.Height()); }
    Box Sub(float left, float top, float right, float bottom) const {
        const Point a = At(left, top);
        const Point b = At(right, bottom);
        return {a.X, a.Y, b.X, b.Y};
    }
};

} // namespace pictures
