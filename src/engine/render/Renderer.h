// Draws a world into a render target: first every camera with a target texture into its
// texture, then the main camera into the target. Opaque mesh renderers go in instanced
// draws batched by mesh and material; transparent ones and particle systems follow, back
// to front and blended. Owns the GPU copies of meshes, textures and render textures and
// frees each once its source is gone. The window backend makes one with its GL context.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class RenderTarget;
class RenderTexture;
class Texture;
struct RenderSettings;
class World;

// What the last frame drew, over all its cameras.
struct RenderStats {
    int Cameras = 0;
    int Objects = 0;
    int Particles = 0;
    int Batches = 0;
};

// How many GPU copies the renderer holds.
struct GpuCopies {
    std::size_t Meshes = 0;
    std::size_t Textures = 0;
    std::size_t RenderTextures = 0;
};

class Renderer {
public:
    // Needs a current GL 3.3 core context; throws when the shaders do not build.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the target to the main camera's background (black without one) and draws the world.
    void Render(const World& world, RenderTarget& target);
    const RenderStats& LastStats() const { return m_stats; }
    GpuCopies CopyCount() const { return {m_meshes.size(), m_textures.size(), m_renderTextures.size()}; }

private:
    struct GpuMesh {
        unsigned int Vao = 0;
        unsigned int Vertices = 0;
        unsigned int Indices = 0;
        int IndexCount = 0;
        std::weak_ptr<const Mesh> Source;
    };
    struct GpuTexture {
        unsigned int Name = 0;
        std::uint64_t Version = 0;
        std::weak_ptr<const Texture> Source;
    };
    struct GpuRenderTexture {
        unsigned int Framebuffer = 0;
        unsigned int Color = 0;
        unsigned int Depth = 0;
        std::weak_ptr<const RenderTexture> Source;
    };
    struct Item {
        const MeshRenderer* Source;
        glm::mat4 Model;
    };
    // One entry of the blended pass: a transparent mesh renderer or a particle system.
    struct BlendedDraw {
        float Distance;
        const MeshRenderer* Mesh;
        const ParticleSystem* Particles;
        std::size_t First;
        std::size_t Count;
    };
    struct ParticleInstance {
        glm::vec4 CentreAndSize;
        glm::vec4 Color;
    };

    void Collect(const World& world);
    // Fills the frame's instance buffers and the blended pass, farthest first, for a camera.
    void Prepare(const Camera& camera, const RenderTexture* into);
    void DrawCamera(Camera& camera, const RenderTexture* into);
    void DrawBlended();
    void DrawMeshes(const MeshRenderer& first, std::size_t firstModel, std::size_t count);
    void DrawParticles(const BlendedDraw& draw);
    void SetSceneUniforms(unsigned int program, const Camera& camera);
    void ReleaseGone();
    const GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    unsigned int Upload(const std::shared_ptr<Texture>& texture);
    const GpuRenderTexture& Upload(const std::shared_ptr<RenderTexture>& texture);
    unsigned int TextureOf(const Material& material);
    void UseMaterial(const Material& material);

    unsigned int m_meshProgram = 0;
    unsigned int m_particleProgram = 0;
    unsigned int m_instances = 0;
    unsigned int m_particleVao = 0;
    unsigned int m_particleCorners = 0;
    unsigned int m_particleInstances = 0;
    unsigned int m_whiteTexture = 0;
    // The world's components, found again each frame into lists kept between frames.
    struct Found {
        std::vector<MeshRenderer*> Renderers;
        std::vector<ParticleSystem*> Systems;
        std::vector<Camera*> Cameras;
        std::vector<Light*> Lights;
    };
    Found m_found;
    const Light* m_light = nullptr;
    // The look of the world being drawn.
    const RenderSettings* m_settings = nullptr;
    std::unordered_map<std::uint64_t, GpuMesh> m_meshes;
    std::unordered_map<std::uint64_t, GpuTexture> m_textures;
    std::unordered_map<std::uint64_t, GpuRenderTexture> m_renderTextures;
    std::vector<Item> m_opaque;
    std::vector<Item> m_transparent;
    std::vector<const ParticleSystem*> m_systems;
    std::vector<BlendedDraw> m_blended;
    std::vector<glm::mat4> m_models;
    std::vector<ParticleInstance> m_particles;
    RenderStats m_stats;
};

} // namespace engine
