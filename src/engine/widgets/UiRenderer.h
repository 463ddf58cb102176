// Draws the enabled widgets of the UI registry over the 3D frame: in drawing order,
// mapped from canvas units to pixels through their canvas root, alpha-blended, clipped by
// scissor to what their panels let through, batched by texture and clip, from one vertex
// buffer kept from frame to frame. The window backend calls it after the 3D renderer.
#pragma once

#include "engine/widgets/UiMesh.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class RenderTarget;
class Texture;
class UiRegistry;

struct UiDrawStats {
    int Widgets = 0; // widgets that added quads
    int Quads = 0;
    int Batches = 0; // draw calls
    int Uploads = 0; // textures sent to the GPU this frame
};

class UiRenderer {
public:
    // Needs a current GL 3.3 core context; throws when the shaders do not build.
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws over what the target holds.
    void Render(UiRegistry& ui, RenderTarget& target);
    const UiDrawStats& LastStats() const { return m_stats; }
    // The quads of the last frame.
    const UiMesh& Mesh() const { return m_mesh; }

private:
    struct GpuTexture {
        unsigned int Name = 0;
        std::uint64_t Version = 0;
        int Width = 0;
        int Height = 0;
        std::uint64_t LastFrame = 0;
    };

    void BuildMesh(UiRegistry& ui, const RenderTarget& target);
    void UploadVertices();
    // Binds the texture (the white one for none), its pixels sent first when new or changed.
    void Bind(const Texture* texture, bool mipmapped);
    void ForgetUnusedTextures();

    unsigned int m_program = 0;
    int m_screenUniform = -1;
    unsigned int m_vao = 0;
    unsigned int m_vertexBuffer = 0;
    unsigned int m_indexBuffer = 0;
    std::size_t m_vertexCapacity = 0;
    std::size_t m_quadCapacity = 0;
    std::vector<std::uint32_t> m_indices;
    unsigned int m_whiteTexture = 0;
    std::unordered_map<std::uint64_t, GpuTexture> m_textures;
    std::uint64_t m_frame = 0;
    UiMesh m_mesh;
    UiDrawStats m_stats;
};

} // namespace engine
