// Draws a world into a render target: first every camera with a target texture into its
// texture, then the main camera into the target. Each camera draws only what its view may
// hold, a round primitive small on the screen through a lighter version of its mesh.
// Opaque mesh renderers go in instanced draws batched by mesh, texture and light map, their
// materials' colours read each frame into the instance data, nearest first so that what
// they hide fails the depth test before it is shaded; transparent ones and particle
// systems follow, back to front and blended. GL state is sent only where it changes. Owns the GPU copies of
// meshes, textures and render textures and frees each once its source is gone. The window backend makes one
// with its GL context.
#pragma once

#include "engine/render/GlStateCache.h"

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
    // Of the meshes drawn.
    int Triangles = 0;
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
        // The second texture coordinates, when the mesh has them.
        unsigned int SecondUvs = 0;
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
    // A mesh renderer found this frame. Items of one mesh, one picture (texture or
    // render texture, null for none) and one light map (null for none) draw in one batch
    // whatever their colours.
    struct Item {
        const MeshRenderer* Source;
        const Material* Look;
        std::uint64_t MeshId;
        const void* Picture;
        const std::shared_ptr<Texture>* Lightmap;
        glm::mat4 Model;
    };
    // What the mesh program reads per instance.
    struct MeshInstance {
        glm::mat4 Model;
        glm::vec4 Color;
        glm::vec4 RimColor;
        glm::vec4 TintColor;
    };
    // One instanced draw of opaque items: `Count` instances from `First`, all like `Head`,
    // drawn with the mesh `Level` steps down its lighter versions; `Nearest` is the view
    // depth of the nearest, the head.
    struct MeshBatch {
        const Item* Head;
        int Level;
        float Nearest;
        std::size_t First;
        std::size_t Count;
    };
    // One entry of the blended pass: a transparent mesh renderer or a particle system.
    struct BlendedDraw {
        float Distance;
        const Item* Mesh;
        int Level;
        const ParticleSystem* Particles;
        std::size_t First;
        std::size_t Count;
    };
    struct ParticleInstance {
        glm::vec4 CentreAndSize;
        glm::vec4 Color;
    };
    // Where a program keeps the uniforms every camera sets.
    struct SceneUniforms {
        int ViewProjection = -1;
        int CameraPosition = -1;
        int CameraRight = -1;
        int CameraUp = -1;
        int LightColor = -1;
        int LightDirection = -1;
        int Ambient = -1;
        int Fog = -1;
        int FogColor = -1;
        int FogRange = -1;
    };

    static SceneUniforms FindSceneUniforms(unsigned int program);
    static bool SameBatch(const Item& a, const Item& b) {
        return a.MeshId == b.MeshId && a.Picture == b.Picture && a.Lightmap == b.Lightmap;
    }
    // The render settings' light map that shades the renderer, or null.
    const std::shared_ptr<Texture>* LightmapOf(const MeshRenderer& renderer) const;
    static MeshInstance InstanceOf(const Item& item);
    static const std::shared_ptr<const Mesh>& ShapeOf(const Item& item, int level);
    // The lightest version of the item's mesh that the camera shows without a visible
    // difference, as a level for ShapeOf; -1 when the camera cannot see the item.
    int LevelOf(const Item& item, const Camera& camera, const glm::mat4& viewProjection,
                const RenderTexture* into) const;
    void MakeRoom(const World& world);
    void Collect(const World& world);
    // Fills the frame's instance buffers, the opaque batches nearest first and the blended
    // pass farthest first, with what the camera may see.
    void Prepare(const Camera& camera, const RenderTexture* into);
    void DrawCamera(Camera& camera, const RenderTexture* into);
    void DrawBlended();
    void DrawMeshes(const Item& head, int level, std::size_t first, std::size_t count);
    void DrawParticles(const BlendedDraw& draw);
    void SetSceneUniforms(const SceneUniforms& uniforms, const Camera& camera);
    void ReleaseGone();
    const GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    unsigned int Upload(const std::shared_ptr<Texture>& texture);
    const GpuRenderTexture& Upload(const std::shared_ptr<RenderTexture>& texture);
    unsigned int TextureOf(const Material& material);

    unsigned int m_meshProgram = 0;
    unsigned int m_particleProgram = 0;
    unsigned int m_instances = 0;
    unsigned int m_particleVao = 0;
    unsigned int m_particleCorners = 0;
    unsigned int m_particleInstances = 0;
    unsigned int m_whiteTexture = 0;
    SceneUniforms m_meshUniforms;
    SceneUniforms m_particleUniforms;
    int m_texturedUniform = -1;
    int m_lightmappedUniform = -1;
    int m_tintUniform = -1;
    int m_roundUniform = -1;
    // The bindings and switches, and the programs' uniforms that change between draws, as
    // last set while drawing `m_camera` (-1 and a negative tint: not known); the particle
    // program's camera uniforms wait for the camera's first particles.
    GlStateCache m_gl;
    const Camera* m_camera = nullptr;
    int m_textured = -1;
    int m_round = -1;
    glm::vec4 m_tint{-1.0f};
    bool m_particleCamera = false;
    // The mesh program's light map switch as last set: no one else sets its uniforms, so it
    // holds across cameras and frames, and a world without light maps never sends it.
    bool m_lightmapped = false;
    // The world's components, found again each frame into lists kept between frames.
    struct Found {
        std::vector<MeshRenderer*> Renderers;
        std::vector<ParticleSystem*> Systems;
        std::vector<Camera*> Cameras;
        std::vector<Light*> Lights;
    };
    Found m_found;
    // How many renderers and particle systems the world held, awake or not, when the lists
    // last took room for them.
    std::size_t m_itemRoom = 0;
    std::size_t m_systemRoom = 0;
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
    std::vector<MeshBatch> m_batches;
    // The camera's LevelOf and view depth of each opaque item, and the visible items of one
    // batch's run in drawing order.
    std::vector<int> m_levels;
    std::vector<float> m_depths;
    std::vector<std::uint32_t> m_order;
    std::vector<MeshInstance> m_meshInstances;
    std::vector<ParticleInstance> m_particles;
    RenderStats m_stats;
};

} // namespace engine
