// Shapes as signed distance fields: negative inside, positive outside, in pixels. The
// canvas turns the distance at a pixel centre into anti-aliased coverage; the drawings
// build everything they show from these few primitives.
#pragma once

#include <functional>
#include <vector>

namespace pictures {

struct Point {
    float X = 0.0f;
    float Y = 0.0f;
};

// Axis-aligned box, y counted downwards as in the pictures.
struct Box {
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;

    float Width() const { return Right - Left; }
    float Height() const { return Bottom - Top; }
    Box Inset(float by) const { return {Left + by, Top + by, Right - by, Bottom - by}; }
};

struct Shape {
    Box Bounds;
    std::function<float(Point)> Distance;
};

Shape Circle(Point centre, float radius);
Shape Ellipse(Point centre, float radiusX, float radiusY);
Shape RoundedBox(const Box& box, float radius);
// Any simple polygon, convex or not (winding order does not matter).
Shape Polygon(std::vector<Point> points);
// A stroke of the given width between two points, with round ends.
Shape Line(Point from, Point to, float width);
// A stroke along an open polyline, round joints and ends.
Shape Polyline(std::vector<Point> points, float width);

Shape Union(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
// The band of the given width centred on the shape's edge.
Shape Outline(Shape shape, float width);
// Grows the shape by the given number of pixels (shrinks when negative).
Shape Grow(Shape shape, float by);

// A regular star of `points` tips, the first pointing up.
Shape Star(Point centre, float outer, float inner, int points);

} // namespace pictures
