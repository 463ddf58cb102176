// Triangle geometry on the CPU side: vertices with normals and texture coordinates, and
// indices. The primitive shapes are built once and shared by every renderer that uses
// them, the round ones each with lighter versions that the renderer draws in their place
// when they are small on the screen; it uploads each mesh the first time it draws it.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

// Sizes: a 1-unit cube, a sphere of diameter 1, a capsule and a cylinder 2 tall and 1
// wide along y, a cone 1 tall and 1 wide with its base at y = -0.5, and a 10 x 10 plane
// in x-z facing +y; all centred on the origin.
enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Cone, Plane };

struct Vertex {
    glm::vec3 Position{0.0f};
    glm::vec3 Normal{0.0f, 1.0f, 0.0f};
    glm::vec2 Uv{0.0f};
};

class Mesh {
public:
    // Triangles are turned so that each faces the way its vertex normals point. A round
    // mesh may name the largest angle between neighbouring vertices around its curves and a
    // lighter version of itself.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, float curveStep = 0.0f,
         std::shared_ptr<const Mesh> lighter = nullptr);

    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    // A second set of texture coordinates, one a vertex, that light maps are read at; empty
    // when the mesh has none (light maps then use Vertex::Uv). Set it before the mesh is
    // first drawn: the renderer uploads a mesh once. Throws std::invalid_argument when the
    // count differs from the vertices'.
    const std::vector<glm::vec2>& Uv2() const { return m_uv2; }
    void SetUv2(std::vector<glm::vec2> uvs);
    // The corners of the box around every vertex.
    const glm::vec3& BoundsMin() const { return m_boundsMin; }
    const glm::vec3& BoundsMax() const { return m_boundsMax; }
    // The same shape with fewer triangles and a larger curve step, or null.
    const std::shared_ptr<const Mesh>& Lighter() const { return m_lighter; }
    // In radians; 0 for a mesh without curves.
    float CurveStep() const { return m_curveStep; }
    // Tells meshes apart over the process's life (addresses may be reused).
    std::uint64_t Id() const { return m_id; }

private:
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<glm::vec2> m_uv2;
    glm::vec3 m_boundsMin{0.0f};
    glm::vec3 m_boundsMax{0.0f};
    float m_curveStep;
    std::shared_ptr<const Mesh> m_lighter;
    std::uint64_t m_id;
};

} // namespace engine
