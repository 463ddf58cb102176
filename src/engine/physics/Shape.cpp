/*
 * Answers geometric questions about shapes: bounds, closest point, ray hit, overlap and push-out.
 * A shape is either an oriented box or a segment A-B with a radius, a sphere being a segment whose
 * ends meet. Overlaps and Penetrate pick a routine by the two kinds: separating axes for two
 * boxes, a search in the box's own space for a segment and a box, and closest points for two
 * segments. Overlaps gives a yes or no, while Penetrate also finds a direction and depth. No state
 * is kept between calls.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Often compared with a squared length, so a segment shorter than about 0.0003 counts as a point.
constexpr float Epsilon = 1e-7f;

glm::vec3 ClosestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
    const glm::vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    if (length2 <= Epsilon) {
        return a;
    }
    // The clamp keeps the result between the ends: a projection at 1.5 gives b, one at -0.2 gives
    // a.
    return a + ab * std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f);
}

struct SegmentPoints {
    glm::vec3 OnFirst;
    glm::vec3 OnSecond;
};

// The closest points of two segments p1-q1 and p2-q2 (either may be a single point).
SegmentPoints ClosestBetweenSegments(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                                     const glm::vec3& q2) {
    const glm::vec3 d1 = q1 - p1;
    const glm::vec3 d2 = q2 - p2;
    const glm::vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= Epsilon && e <= Epsilon) {
        return {p1, p2};
    }
    // With the first segment a point, s stays 0 and only the projection onto the second is needed;
    // e is above Epsilon here.
    if (a <= Epsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= Epsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            // Parallel segments make the denominator 0. Any s then serves as a start, because t is
            // derived from it and s is corrected if t leaves its range.
            s = denominator > Epsilon ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Clamping t moves the second point, so s is solved again for that end. With p1
            // (0,0,0), q1 (4,0,0), p2 (1,2,0), q2 (1,5,0), t comes out at -0.67, becomes 0, and s
            // = 4 / 16 = 0.25, giving the point (1,0,0).
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return {p1 + d1 * s, p2 + d2 * t};
}

// The axes are orthonormal, so the transpose undoes the rotation without a full inverse.
glm::vec3 ToBox(const Shape& box, const glm::vec3& world) {
    return glm::transpose(box.Axes) * (world - box.A);
}

// Gives 0 for every point inside the box, so it cannot tell how deep a point lies.
float PointBoxDistance(const glm::vec3& local, const glm::vec3& half) {
    return glm::length(local - glm::clamp(local, -half, half));
}

// The point of segment a-b, in the box's space, nearest the box, or the first point found
// within `enough` of it. The distance to a box is convex along the segment, so a ternary
// search over the segment's parameter finds it.
glm::vec3 NearestToBox(const Shape& box, const glm::vec3& a, const glm::vec3& b, float enough = 0.0f) {
    const glm::vec3 la = ToBox(box, a);
    if (a == b) {
        return la;
    }
    const glm::vec3 lb = ToBox(box, b);
    float low = 0.0f;
    float high = 1.0f;
    // Each pass keeps two thirds of the range, so about 29 passes reach 1e-5; 40 is a cap.
    for (int i = 0; i < 40 && high - low > 1e-5f; ++i) {
        const float m1 = low + (high - low) / 3.0f;
        const float m2 = high - (high - low) / 3.0f;
        const float d1 = PointBoxDistance(glm::mix(la, lb, m1), box.Half);
        const float d2 = PointBoxDistance(glm::mix(la, lb, m2), box.Half);
        // With `enough` at 0 this stops at the first sample inside the box, where all distances
        // are equal and the search has no slope to follow.
        if (d1 <= enough) {
            return glm::mix(la, lb, m1);
        }
        if (d2 <= enough) {
            return glm::mix(la, lb, m2);
        }
        if (d1 < d2) {
            high = m2;
        } else {
            low = m1;
        }
    }
    glm::vec3 nearest = glm::mix(la, lb, (low + high) * 0.5f);
    // The midpoint of the final range never quite lands on an end, so the ends are tried as well.
    for (const glm::vec3& end : {la, lb}) {
        if (PointBoxDistance(end, box.Half) < PointBoxDistance(nearest, box.Half)) {
            nearest = end;
        }
    }
    return nearest;
}

// Passing the radius as `enough` ends the search at the first point in reach, since the exact
// nearest one does not matter here.
bool SegmentReachesBox(const Shape& box, const glm::vec3& a, const glm::vec3& b, float radius) {
    return PointBoxDistance(NearestToBox(box, a, b, radius), box.Half) <= radius;
}

// A segment grown by `radius` in a box: out along the gap to the nearest box point, or,
// when the segment reaches inside, out through the nearest face.
std::optional<Penetration> SegmentInBox(const glm::vec3& a, const glm::vec3& b, float radius,
                                        const Shape& box) {
    const glm::vec3 local = NearestToBox(box, a, b);
    const glm::vec3 gap = local - glm::clamp(local, -box.Half, box.Half);
    const float distance = glm::length(gap);
    if (distance > radius) {
        return std::nullopt;
    }
    // The normal points from the box to the segment. A radius of 0.5 and a gap of 0.2 give a depth
    // of 0.3. A smaller gap than this limit has no dependable direction, so the faces decide
    // instead.
    if (distance > 1e-6f) {
        return Penetration{box.Axes * (gap / distance), radius - distance};
    }
    int face = 0;
    for (int i = 1; i < 3; ++i) {
        if (box.Half[i] - std::abs(local[i]) < box.Half[face] - std::abs(local[face])) {
            face = i;
        }
    }
    const float side = local[face] >= 0.0f ? 1.0f : -1.0f;
    // The core must first travel to the face and then a radius beyond it: half extent 1, local 0.8
    // and radius 0.5 give 0.5 + 1 - 0.8 = 0.7.
    return Penetration{box.Axes[face] * side, radius + box.Half[face] - std::abs(local[face])};
}

// The axis of least overlap among the faces of each box and the nine edge crossings.
std::optional<Penetration> BoxInBox(const Shape& a, const Shape& b) {
    // Runs from b to a, so the sign of `along` turns the normal to push a away from b.
    const glm::vec3 between = a.A - b.A;
    Penetration best{glm::vec3(0.0f, 1.0f, 0.0f), std::numeric_limits<float>::infinity()};
    const auto test = [&](glm::vec3 axis) {
        const float length = glm::length(axis);
        // Parallel edges have a cross product near zero, which names no direction; returning true
        // skips it without ending the test.
        if (length <= 1e-5f) {
            return true;
        }
        // Unit length makes the overlaps real distances, which can be compared between axes and
        // returned as a depth.
        axis /= length;
        float reach = 0.0f;
        for (int i = 0; i < 3; ++i) {
            reach += std::abs(glm::dot(a.Axes[i], axis)) * a.Half[i];
            reach += std::abs(glm::dot(b.Axes[i], axis)) * b.Half[i];
        }
        const float along = glm::dot(between, axis);
        // Two boxes of half extent 1 with centres 1.5 apart along x reach 2 together, so they
        // overlap by 0.5 on that axis.
        const float overlap = reach - std::abs(along);
        if (overlap < 0.0f) {
            return false;
        }
        // On a tie the earlier axis stays, so face axes, tested first, win over edge crossings.
        if (overlap < best.Depth) {
            best = Penetration{along >= 0.0f ? axis : -axis, overlap};
        }
        return true;
    };
    for (int i = 0; i < 3; ++i) {
        if (!test(a.Axes[i]) || !test(b.Axes[i])) {
            return std::nullopt;
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (!test(glm::cross(a.Axes[i], b.Axes[j]))) {
                return std::nullopt;
            }
        }
    }
    return best;
}

// Separating axes: the three faces of each box and the nine edge crossings.
bool BoxesOverlap(const Shape& a, const Shape& b) {
    const glm::vec3 between = b.A - a.A;
    const auto separates = [&](const glm::vec3& axis) {
        // A near-zero axis from parallel edges proves nothing, so it must not count as separating.
        if (glm::dot(axis, axis) <= 1e-10f) {
            return false;
        }
        float reach = 0.0f;
        for (int i = 0; i < 3; ++i) {
            reach += std::abs(glm::dot(a.Axes[i], axis)) * a.Half[i];
            reach += std::abs(glm::dot(b.Axes[i], axis)) * b.Half[i];
        }
        // The axis need not be normalised, since its length scales both sides alike. Boxes that
        // just touch are not separated.
        return std::abs(glm::dot(between, axis)) > reach;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.Axes[i]) || separates(b.Axes[i])) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(a.Axes[i], b.Axes[j]))) {
                return false;
            }
        }
    }
    return true;
}

// Leaves out the quadratic's leading term, so direction must have unit length. From 5 units before
// the centre of a sphere of radius 1, b = -5 and c = 24, the discriminant is 1 and the hit is at
// 4. An origin inside or on the sphere, or a ray heading away, gives nothing.
std::optional<float> RaySphere(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& center,
                               float radius) {
    const glm::vec3 m = origin - center;
    const float b = glm::dot(m, direction);
    const float c = glm::dot(m, m) - radius * radius;
    const float discriminant = b * b - c;
    if (c <= 0.0f || b > 0.0f || discriminant < 0.0f) {
        return std::nullopt;
    }
    return -b - std::sqrt(discriminant);
}

// Tests only the curved side between a and b; Raycast covers the rounded ends with spheres. The
// points must differ, because the axis is divided by their distance.
std::optional<float> RayCylinder(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& a,
                                 const glm::vec3& b, float radius) {
    const float length = glm::length(b - a);
    const glm::vec3 axis = (b - a) / length;
    const glm::vec3 m = origin - a;
    // Removing the parts along the axis leaves a circle test in the plane across it.
    const glm::vec3 dp = direction - axis * glm::dot(direction, axis);
    const glm::vec3 mp = m - axis * glm::dot(m, axis);
    const float qa = glm::dot(dp, dp);
    // A ray parallel to the axis can never cross the side, and qa would divide by zero below.
    if (qa <= Epsilon) {
        return std::nullopt;
    }
    const float qb = glm::dot(mp, dp);
    const float qc = glm::dot(mp, mp) - radius * radius;
    const float discriminant = qb * qb - qa * qc;
    if (discriminant < 0.0f) {
        return std::nullopt;
    }
    const float t = (-qb - std::sqrt(discriminant)) / qa;
    const float along = glm::dot(m + direction * t, axis);
    if (t < 0.0f || along < 0.0f || along > length) {
        return std::nullopt;
    }
    return t;
}

} // namespace

Shape Shape::Sphere(const glm::vec3& center, float radius) {
    return Capsule(center, center, radius);
}

Shape Shape::Capsule(const glm::vec3& start, const glm::vec3& end, float radius) {
    Shape shape;
    shape.A = start;
    shape.B = end;
    shape.Radius = radius;
    return shape;
}

Shape Shape::Box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents) {
    Shape shape;
    shape.Type = Kind::Box;
    shape.A = center;
    shape.B = center;
    shape.Axes = glm::mat3_cast(rotation);
    shape.Half = halfExtents;
    return shape;
}

// A turned box reaches along each world axis by the sum of its axes' absolute parts: half extents
// of 1 turned 45 degrees about y reach 1.41 on x and z.
Bounds Shape::GetBounds() const {
    if (Type == Kind::Box) {
        const glm::vec3 reach =
            glm::abs(Axes[0]) * Half.x + glm::abs(Axes[1]) * Half.y + glm::abs(Axes[2]) * Half.z;
        return {A - reach, A + reach};
    }
    return {glm::min(A, B) - Radius, glm::max(A, B) + Radius};
}

// The smallest extent through the shape; a capsule's length does not count.
float Shape::Thickness() const {
    if (Type == Kind::Box) {
        return 2.0f * std::min({Half.x, Half.y, Half.z});
    }
    return 2.0f * Radius;
}

Shape Shape::Translated(const glm::vec3& offset) const {
    Shape moved = *this;
    moved.A += offset;
    moved.B += offset;
    return moved;
}

glm::vec3 Shape::ClosestPoint(const glm::vec3& point) const {
    if (Type == Kind::Box) {
        return A + Axes * glm::clamp(ToBox(*this, point), -Half, Half);
    }
    const glm::vec3 core = ClosestOnSegment(A, B, point);
    const glm::vec3 away = point - core;
    const float distance = glm::length(away);
    // A point inside comes back unchanged, as it does for a box. The test also avoids dividing by
    // zero when the point lies on the core.
    return distance <= Radius ? point : core + away * (Radius / distance);
}

// Direction should have unit length, so that the result is a distance. A ray starting inside the
// shape does not hit it.
std::optional<ShapeHit> Shape::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance) const {
    std::optional<float> nearest;
    glm::vec3 normal{0.0f};
    if (Type == Kind::Box) {
        const glm::vec3 o = ToBox(*this, origin);
        const glm::vec3 d = glm::transpose(Axes) * direction;
        float enter = -std::numeric_limits<float>::infinity();
        float leave = std::numeric_limits<float>::infinity();
        glm::vec3 face{0.0f};
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to this pair of faces stays between them or misses for good; dividing
            // by d[i] would be unstable.
            if (std::abs(d[i]) <= Epsilon) {
                if (o[i] < -Half[i] || o[i] > Half[i]) {
                    return std::nullopt;
                }
                continue;
            }
            const float t1 = (-Half[i] - o[i]) / d[i];
            const float t2 = (Half[i] - o[i]) / d[i];
            // The ray is inside once it has passed the last entry plane, so the largest entry wins
            // and its face gives the normal. From x = -5 along +x, a box of half extent 1 at the
            // origin is entered at 4 and left at 6, with normal -x.
            if (std::min(t1, t2) > enter) {
                enter = std::min(t1, t2);
                face = glm::vec3(0.0f);
                face[i] = d[i] > 0.0f ? -1.0f : 1.0f;
            }
            leave = std::min(leave, std::max(t1, t2));
        }
        // Leaving one pair of faces before entering another is a miss; a negative entry means the
        // box is behind or around the origin.
        if (enter > leave || enter < 0.0f) {
            return std::nullopt;
        }
        nearest = enter;
        normal = Axes * face;
    } else {
        if (glm::length(origin - ClosestOnSegment(A, B, origin)) <= Radius) {
            return std::nullopt;
        }
        // The nearest of the two end spheres and the side is the capsule's surface. A sphere skips
        // the cylinder, whose axis would have no length.
        for (const std::optional<float> t :
             {RaySphere(origin, direction, A, Radius), RaySphere(origin, direction, B, Radius),
              A == B ? std::nullopt : RayCylinder(origin, direction, A, B, Radius)}) {
            if (t && (!nearest || *t < *nearest)) {
                nearest = t;
            }
        }
        if (nearest) {
            const glm::vec3 point = origin + direction * *nearest;
            normal = glm::normalize(point - ClosestOnSegment(A, B, point));
        }
    }
    if (!nearest || *nearest > maxDistance) {
        return std::nullopt;
    }
    return ShapeHit{*nearest, normal};
}

// Shapes that just touch count as overlapping.
bool Overlaps(const Shape& a, const Shape& b) {
    if (a.Type == Shape::Kind::Box && b.Type == Shape::Kind::Box) {
        return BoxesOverlap(a, b);
    }
    if (a.Type == Shape::Kind::Box) {
        return SegmentReachesBox(a, b.A, b.B, b.Radius);
    }
    if (b.Type == Shape::Kind::Box) {
        return SegmentReachesBox(b, a.A, a.B, a.Radius);
    }
    const float reach = a.Radius + b.Radius;
    const SegmentPoints closest = ClosestBetweenSegments(a.A, a.B, b.A, b.B);
    const glm::vec3 gap = closest.OnFirst - closest.OnSecond;
    return glm::dot(gap, gap) <= reach * reach;
}

// The normal points from b towards a, so moving a by Normal * Depth parts the two. Touching shapes
// give a depth of 0 rather than no result.
std::optional<Penetration> Penetrate(const Shape& a, const Shape& b) {
    if (a.Type == Shape::Kind::Box && b.Type == Shape::Kind::Box) {
        return BoxInBox(a, b);
    }
    if (a.Type == Shape::Kind::Box) {
        std::optional<Penetration> p = SegmentInBox(b.A, b.B, b.Radius, a);
        if (p) {
            // SegmentInBox pushes the segment out of the box, but here the box is the first shape,
            // so the direction is reversed.
            p->Normal = -p->Normal;
        }
        return p;
    }
    if (b.Type == Shape::Kind::Box) {
        return SegmentInBox(a.A, a.B, a.Radius, b);
    }
    const SegmentPoints closest = ClosestBetweenSegments(a.A, a.B, b.A, b.B);
    const glm::vec3 gap = closest.OnFirst - closest.OnSecond;
    const float distance = glm::length(gap);
    // Radii of 0.5 each with cores 0.8 apart give a depth of 0.2.
    const float depth = a.Radius + b.Radius - distance;
    if (depth < 0.0f) {
        return std::nullopt;
    }
    if (distance > 1e-6f) {
        return Penetration{gap / distance, depth};
    }
    // Cores that cross: out along the line between the centres, or up when they coincide.
    const glm::vec3 between = a.Center() - b.Center();
    const float apart = glm::length(between);
    return Penetration{apart > 1e-6f ? between / apart : glm::vec3(0.0f, 1.0f, 0.0f), depth};
}

} // namespace engine
