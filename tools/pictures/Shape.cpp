/*
 * Builds shapes as a bounding box paired with a function that gives the signed distance from a
 * point to the edge. The primitives compute that distance directly, and the combining functions
 * take over the distance functions of their arguments and wrap them, so a drawing becomes a chain
 * of nested calls evaluated for each point. A shape owns copies of everything it needs and may
 * outlive the values it was made from. Any change to a distance must keep the box large enough to
 * hold the negative region.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace pictures {

namespace {

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Projects p onto the line through a and b and clamps the position to the segment, so beyond an
// end the distance is to that end point. This is what gives strokes their round ends. When a
// equals b, t stays 0 and the result is the distance to a.
float SegmentDistance(Point p, Point a, Point b) {
    const float abX = b.X - a.X;
    const float abY = b.Y - a.Y;
    const float lengthSquared = abX * abX + abY * abY;
    float t = 0.0f;
    if (lengthSquared > 0.0f) {
        t = std::clamp(((p.X - a.X) * abX + (p.Y - a.Y) * abY) / lengthSquared, 0.0f, 1.0f);
    }
    return Length(p.X - (a.X + abX * t), p.Y - (a.Y + abY * t));
}

// The list must not be empty, since the box starts from its first point.
Box BoundsOf(const std::vector<Point>& points, float grow) {
    Box box{points.front().X, points.front().Y, points.front().X, points.front().Y};
    for (const Point& p : points) {
        box.Left = std::min(box.Left, p.X);
        box.Top = std::min(box.Top, p.Y);
        box.Right = std::max(box.Right, p.X);
        box.Bottom = std::max(box.Bottom, p.Y);
    }
    return box.Inset(-grow);
}

Box Join(const Box& a, const Box& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

} // namespace

Shape Circle(Point centre, float radius) {
    return {{centre.X - radius, centre.Y - radius, centre.X + radius, centre.Y + radius},
            [=](Point p) { return Length(p.X - centre.X, p.Y - centre.Y) - radius; }};
}

Shape Ellipse(Point centre, float radiusX, float radiusY) {
    // The implicit function divided by its gradient: close to the true distance near the
    // edge, which is all the anti-aliasing needs, also for long flat ellipses.
    return {{centre.X - radiusX, centre.Y - radiusY, centre.X + radiusX, centre.Y + radiusY}, [=](Point p) {
                const float dx = p.X - centre.X;
                const float dy = p.Y - centre.Y;
                // With radii 4 and 2 and a point 8 to the right of the centre, k0 is 2 and k1 is 8
                // / 16 = 0.5, giving 2 * 1 / 0.5 = 4, the true distance. Both radii must be above
                // zero.
                const float k0 = Length(dx / radiusX, dy / radiusY);
                const float k1 = Length(dx / (radiusX * radiusX), dy / (radiusY * radiusY));
                // At the exact centre k1 is 0 and the division is impossible; the nearest edge
                // there is the smaller radius away.
                return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(radiusX, radiusY);
            }};
}

Shape RoundedBox(const Box& box, float radius) {
    // The radius is cut to half the shorter side: a 100 by 20 box asked for 30 gets 10 and becomes
    // a pill.
    const float r = std::min({radius, box.Width() / 2.0f, box.Height() / 2.0f});
    const float centreX = (box.Left + box.Right) / 2.0f;
    const float centreY = (box.Top + box.Bottom) / 2.0f;
    const float halfX = box.Width() / 2.0f - r;
    const float halfY = box.Height() / 2.0f - r;
    return {box, [=](Point p) {
                const float qx = std::abs(p.X - centreX) - halfX;
                const float qy = std::abs(p.Y - centreY) - halfY;
                // The first term measures outside the inner box that is left after removing the
                // radius, the second is negative within it; subtracting r then rounds the corners.
                return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
            }};
}

Shape Polygon(std::vector<Point> points) {
    // The bounds must be taken before the points are moved into the lambda.
    const Box bounds = BoundsOf(points, 0.0f);
    return {bounds, [points = std::move(points)](Point p) {
                float nearest = INFINITY;
                bool inside = false;
                // j trails i and starts at the last point, so the closing edge is included.
                for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const Point& a = points[i];
                    const Point& b = points[j];
                    nearest = std::min(nearest, SegmentDistance(p, a, b));
                    // Each edge crossed to the right of p flips `inside`. Comparing both ends with
                    // the same strict test counts a shared corner once and skips horizontal edges,
                    // which would divide by zero.
                    if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X) {
                        inside = !inside;
                    }
                }
                return inside ? -nearest : nearest;
            }};
}

Shape Line(Point from, Point to, float width) {
    return Polyline({from, to}, width);
}

Shape Polyline(std::vector<Point> points, float width) {
    const Box bounds = BoundsOf(points, width / 2.0f);
    return {bounds, [points = std::move(points), half = width / 2.0f](Point p) {
                float nearest = INFINITY;
                // A single point has no segment, so the distance stays infinite and the shape is
                // empty.
                for (std::size_t i = 1; i < points.size(); ++i) {
                    nearest = std::min(nearest, SegmentDistance(p, points[i - 1], points[i]));
                }
                return nearest - half;
            }};
}

Shape Union(Shape a, Shape b) {
    const Box bounds = Join(a.Bounds, b.Bounds);
    return {bounds,
            [a = std::move(a.Distance), b = std::move(b.Distance)](Point p) { return std::min(a(p), b(p)); }};
}

Shape Subtract(Shape from, Shape cut) {
    // Cutting can only remove area, so the bounds of `from` still hold.
    return {from.Bounds, [a = std::move(from.Distance), b = std::move(cut.Distance)](Point p) {
                return std::max(a(p), -b(p));
            }};
}

Shape Outline(Shape shape, float width) {
    return {shape.Bounds.Inset(-width / 2.0f),
            [d = std::move(shape.Distance), half = width / 2.0f](Point p) { return std::abs(d(p)) - half; }};
}

Shape Grow(Shape shape, float by) {
    // When shrinking, the bounds keep their old size, which is larger than needed but still
    // correct.
    return {shape.Bounds.Inset(-std::max(by, 0.0f)),
            [d = std::move(shape.Distance), by](Point p) { return d(p) - by; }};
}

Shape Star(Point centre, float outer, float inner, int points) {
    std::vector<Point> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        // Outer and inner corners alternate at equal angles: five tips give ten corners, 36
        // degrees apart. The sine and negated cosine put corner 0 straight up. At least one tip is
        // needed, as Polygon cannot take an empty list.
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        corners.push_back({centre.X + radius * std::sin(angle), centre.Y - radius * std::cos(angle)});
    }
    return Polygon(std::move(corners));
}

} // namespace pictures
