/*
 * Builds triangle meshes and the six shared primitive shapes. A shape function fills a Builder
 * with vertices and indices, and Build moves them into an immutable Mesh. The shapes needn't care
 * about winding, because the Mesh constructor turns triangles to agree with their normals; it also
 * measures the bounds and takes an id from a shared counter. Round shapes are built from the
 * coarsest version to the finest, so that each can own the next lighter one. Primitive builds the
 * whole set on its first call and hands out shared pointers afterwards.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Atomic, so that meshes built on different threads still get different ids. Counting starts at 1,
// which leaves 0 free.
std::atomic<std::uint64_t> g_nextMeshId{1};

// Round primitives go around their axis in this many segments, their lighter versions in
// fewer; a hemisphere has about a third as many rings as its segments.
constexpr std::array<int, 4> SegmentCounts{24, 16, 12, 8};

struct Builder {
    explicit Builder(int segments = SegmentCounts.front()) : Segments(segments) {}

    int Segments;
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    std::uint32_t Add(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
        Vertices.push_back({position, normal, uv});
        return static_cast<std::uint32_t>(Vertices.size() - 1);
    }
    // The corners follow the outline, and a-c is the diagonal that both triangles share. Going
    // round either way works, since the Mesh constructor settles the winding.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Indices.insert(Indices.end(), {a, b, c, a, c, d});
    }
    // A grid of (rows + 1) x (Segments + 1) vertices, wrapped around y; `at` gives the
    // position and normal of each (ring, segment angle).
    template <class F>
    void Lathe(int rows, float v0, float v1, F&& at) {
        // Indices count from here, so that several lathes and discs can share one Builder. `rows`
        // must be at least 1, as v is divided by it.
        const auto first = static_cast<std::uint32_t>(Vertices.size());
        for (int r = 0; r <= rows; ++r) {
            // The last column repeats the first one's place with u = 1 instead of 0. Without it
            // the final segment would run the texture backwards from near 1 to 0.
            for (int s = 0; s <= Segments; ++s) {
                const float angle = glm::two_pi<float>() * static_cast<float>(s) / Segments;
                const auto [position, normal] = at(r, angle);
                const float u = static_cast<float>(s) / Segments;
                Add(position, normal, {u, v0 + (v1 - v0) * static_cast<float>(r) / static_cast<float>(rows)});
            }
        }
        for (int r = 0; r < rows; ++r) {
            for (int s = 0; s < Segments; ++s) {
                const auto i = first + static_cast<std::uint32_t>(r * (Segments + 1) + s);
                // One ring holds Segments + 1 vertices, so i + Segments + 1 is the vertex in the
                // next ring at the same angle. With 24 segments, vertex 0 gives the corners 0, 1,
                // 26, 25.
                Quad(i, i + 1, i + Segments + 2, i + Segments + 1);
            }
        }
    }
    // A flat disc at height y facing `normalY` (+1 or -1).
    void Disc(float y, float radius, float normalY) {
        const glm::vec3 normal(0.0f, normalY, 0.0f);
        // The disc has vertices of its own, even where its rim meets a side wall, because the
        // normals differ there and the edge must stay sharp.
        const std::uint32_t centre = Add({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
        for (int s = 0; s <= Segments; ++s) {
            const float angle = glm::two_pi<float>() * static_cast<float>(s) / Segments;
            const glm::vec2 dir(std::cos(angle), std::sin(angle));
            Add({dir.x * radius, y, dir.y * radius}, normal, 0.5f + 0.5f * dir);
            // A triangle needs two rim vertices, so the first one only opens the fan. 24 segments
            // give 25 rim vertices and 24 triangles.
            if (s > 0) {
                const auto last = static_cast<std::uint32_t>(Vertices.size() - 1);
                Indices.insert(Indices.end(), {centre, last - 1, last});
            }
        }
    }
    // Whole-number division: 24, 16, 12 and 8 segments give 8, 5, 4 and 3 rings.
    int HemisphereRings() const { return (Segments + 1) / 3; }
    // The largest angle between neighbouring vertices, around the axis or along a hemisphere.
    float CurveStep(bool hemispheres) const {
        // With 24 segments the step around is 15 degrees and the step along a hemisphere 90 / 8 =
        // 11.25, so the result is 15 degrees, in radians.
        const float around = glm::two_pi<float>() / static_cast<float>(Segments);
        return hemispheres ? std::max(around, glm::half_pi<float>() / static_cast<float>(HemisphereRings()))
                           : around;
    }
    // Empties the Builder: its vertices and indices move into the mesh, so call this last.
    std::shared_ptr<const Mesh> Build(float curveStep = 0.0f, std::shared_ptr<const Mesh> lighter = nullptr) {
        return std::make_shared<const Mesh>(std::move(Vertices), std::move(Indices), curveStep,
                                            std::move(lighter));
    }
};

glm::vec3 Around(float angle) {
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

std::shared_ptr<const Mesh> Cube() {
    Builder b;
    const std::array<glm::vec3, 6> normals{glm::vec3(1, 0, 0),  glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                           glm::vec3(0, -1, 0), glm::vec3(0, 0, 1),  glm::vec3(0, 0, -1)};
    for (const glm::vec3& n : normals) {
        // u must not be parallel to n, or the cross product would be zero and the face would
        // collapse. The y faces therefore take x, and the others y.
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);
        const glm::vec3 centre = n * 0.5f;
        // Faces share no corners, so that each keeps a flat normal: 24 vertices for the cube.
        const std::uint32_t a = b.Add(centre - u * 0.5f - v * 0.5f, n, {0, 0});
        const std::uint32_t c = b.Add(centre + u * 0.5f - v * 0.5f, n, {1, 0});
        const std::uint32_t d = b.Add(centre + u * 0.5f + v * 0.5f, n, {1, 1});
        const std::uint32_t e = b.Add(centre - u * 0.5f + v * 0.5f, n, {0, 1});
        b.Quad(a, c, d, e);
    }
    return b.Build();
}

// A sphere of `radius` whose upper half is lifted by `lift` and lower half lowered by it.
void Capsuled(Builder& b, float radius, float lift) {
    const int rings = b.HemisphereRings();
    for (const float half : {1.0f, -1.0f}) {
        b.Lathe(rings, 0.0f, 1.0f, [&](int r, float angle) {
            // Ring 0 is the pole and the last ring the equator. At the pole the whole ring falls
            // on one point, so one triangle of each quad there has no area, which does no harm.
            const float polar = glm::half_pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
            const glm::vec3 n =
                Around(angle) * std::sin(polar) + glm::vec3(0.0f, half * std::cos(polar), 0.0f);
            return std::pair{n * radius + glm::vec3(0.0f, half * lift, 0.0f), n};
        });
    }
    // The wall joins the two parted equators. A sphere has no gap between them, so it skips this.
    if (lift > 0.0f) {
        b.Lathe(1, 0.0f, 1.0f, [&](int r, float angle) {
            return std::pair{Around(angle) * radius + glm::vec3(0.0f, r == 0 ? -lift : lift, 0.0f),
                             Around(angle)};
        });
    }
}

void Sphere(Builder& b) {
    Capsuled(b, 0.5f, 0.0f);
}

void Capsule(Builder& b) {
    // Radius 0.5 plus lift 0.5 puts the poles at y = 1 and -1, making it 2 tall.
    Capsuled(b, 0.5f, 0.5f);
}

void Cylinder(Builder& b) {
    b.Lathe(1, 0.0f, 1.0f, [](int r, float angle) {
        return std::pair{Around(angle) * 0.5f + glm::vec3(0.0f, r == 0 ? -1.0f : 1.0f, 0.0f), Around(angle)};
    });
    b.Disc(1.0f, 0.5f, 1.0f);
    b.Disc(-1.0f, 0.5f, -1.0f);
}

void Cone(Builder& b) {
    // The side's normal leans up by the slope of a cone as tall as it is wide.
    const float lean = 0.5f;
    b.Lathe(1, 0.0f, 1.0f, [&](int r, float angle) {
        const glm::vec3 n = glm::normalize(Around(angle) + glm::vec3(0.0f, lean, 0.0f));
        const glm::vec3 p =
            r == 0 ? Around(angle) * 0.5f + glm::vec3(0.0f, -0.5f, 0.0f) : glm::vec3(0.0f, 0.5f, 0.0f);
        return std::pair{p, n};
    });
    b.Disc(-0.5f, 0.5f, -1.0f);
}

// A round primitive at every segment count, each version holding the next lighter one.
std::shared_ptr<const Mesh> Round(void (*shape)(Builder&), bool hemispheres) {
    std::shared_ptr<const Mesh> lighter;
    // Runs backwards, from 8 segments to 24, because a mesh takes its lighter version when it is
    // constructed. The 24-segment mesh is returned; the 8-segment one ends the chain with null.
    for (auto segments = SegmentCounts.rbegin(); segments != SegmentCounts.rend(); ++segments) {
        Builder b(*segments);
        shape(b);
        lighter = b.Build(b.CurveStep(hemispheres), std::move(lighter));
    }
    return lighter;
}

std::shared_ptr<const Mesh> Plane() {
    Builder b;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const std::uint32_t a = b.Add({-5.0f, 0.0f, -5.0f}, up, {0, 0});
    const std::uint32_t c = b.Add({5.0f, 0.0f, -5.0f}, up, {1, 0});
    const std::uint32_t d = b.Add({5.0f, 0.0f, 5.0f}, up, {1, 1});
    const std::uint32_t e = b.Add({-5.0f, 0.0f, 5.0f}, up, {0, 1});
    // This order faces down: the cross product of (10, 0, 0) and (10, 0, 10) is (0, -100, 0). The
    // Mesh constructor sees it oppose the normals and swaps two indices.
    b.Quad(a, c, d, e);
    return b.Build();
}

} // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, float curveStep,
           std::shared_ptr<const Mesh> lighter)
    : m_vertices(std::move(vertices)), m_indices(std::move(indices)), m_curveStep(curveStep),
      m_lighter(std::move(lighter)), m_id(g_nextMeshId++) {
    // A mesh without vertices keeps both corners at the origin.
    if (!m_vertices.empty()) {
        m_boundsMin = m_boundsMax = m_vertices.front().Position;
        for (const Vertex& vertex : m_vertices) {
            m_boundsMin = glm::min(m_boundsMin, vertex.Position);
            m_boundsMax = glm::max(m_boundsMax, vertex.Position);
        }
    }
    // Indices must be below the vertex count. One or two left over at the end form no triangle and
    // stay as they are.
    for (std::size_t i = 0; i + 2 < m_indices.size(); i += 3) {
        const Vertex& a = m_vertices[m_indices[i]];
        const Vertex& b = m_vertices[m_indices[i + 1]];
        const Vertex& c = m_vertices[m_indices[i + 2]];
        const glm::vec3 face = glm::cross(b.Position - a.Position, c.Position - a.Position);
        // Only the sign matters, so the normals are summed without averaging. A triangle with no
        // area gives 0 and keeps its order.
        if (glm::dot(face, a.Normal + b.Normal + c.Normal) < 0.0f) {
            std::swap(m_indices[i + 1], m_indices[i + 2]);
        }
    }
}

void Mesh::SetUv2(std::vector<glm::vec2> uvs) {
    // An empty list is accepted and removes the second set. The check comes before the move, so a
    // throw leaves the old coordinates in place.
    if (!uvs.empty() && uvs.size() != m_vertices.size()) {
        throw std::invalid_argument("a mesh's second texture coordinates must number its vertices");
    }
    m_uv2 = std::move(uvs);
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // The order must match PrimitiveType, whose value is the index. The language makes this
    // initialisation run once, even if threads race to the first call.
    static const std::array<std::shared_ptr<const Mesh>, 6> primitives{
        Cube(), Round(Sphere, true), Round(Capsule, true), Round(Cylinder, false), Round(Cone, false),
        Plane()};
    return primitives[static_cast<std::size_t>(type)];
}

} // namespace engine
