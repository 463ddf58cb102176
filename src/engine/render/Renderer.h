// Draws a world's active mesh renderers into a render target through its first camera,
// batched by mesh and material into instanced draws, and owns the GPU copies of meshes
// and textures. The window backend makes one with its GL context and calls it each frame.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

namespace engine {

class Material;
class Mesh;
class RenderTarget;
class Texture;
class World;

struct RenderStats {
    int Objects = 0;
    int Batches = 0;
};

class Renderer {
public:
    // Needs a current GL 3.3 core context; throws when the shaders do not build.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the target to the camera's background (black without a camera) and draws the world.
    void Render(const World& world, RenderTarget& target);
    const RenderStats& LastStats() const { return m_stats; }

private:
    struct GpuMesh {
        unsigned int Vao = 0;
        unsigned int Vertices = 0;
        unsigned int Indices = 0;
        int IndexCount = 0;
    };
    struct GpuTexture {
        unsigned int Name = 0;
        std::uint64_t Version = 0;
    };
    struct Item {
        const Mesh* MeshData;
        const Material* Surface;
        glm::mat4 Model;
    };

    const GpuMesh& Upload(const Mesh& mesh);
    unsigned int Upload(const Texture& texture);
    void UseMaterial(const Material& material);

    unsigned int m_program = 0;
    unsigned int m_instances = 0;
    unsigned int m_whiteTexture = 0;
    std::unordered_map<std::uint64_t, GpuMesh> m_meshes;
    std::unordered_map<std::uint64_t, GpuTexture> m_textures;
    std::vector<Item> m_items;
    std::vector<glm::mat4> m_models;
    RenderStats m_stats;
};

} // namespace engine
