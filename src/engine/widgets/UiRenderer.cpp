/*
 * Draws a frame of UI in two stages: BuildMesh collects the quads of the visible widgets on the
 * CPU, then Render uploads them and issues one draw call per batch. Vertices arrive already in
 * target pixels, so the shader needs only the target's size. GPU copies of textures are made on
 * first use in Bind, refreshed when the texture's version changes, and dropped by a periodic sweep
 * once they have long gone undrawn. The methods share the mesh, the frame counter and the
 * statistics, which Render resets before anything adds to them.
 */
#include "engine/widgets/UiRenderer.h"

#include "engine/render/GlProgram.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UiRegistry.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"

#include <cmath>
#include <cstddef>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// Maps target pixels to clip space: on a target 1080 wide, x of 0, 540 and 1080 becomes -1, 0 and
// 1. Both spaces have y up, so nothing is flipped.
constexpr const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Plain-colour quads use this shader too: with the white texture bound, the product is just the
// vertex colour.
constexpr const char* FragmentSource = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    oColor = texture(uTexture, vUv) * vColor;
}
)";

bool SameClip(const PixelRect& a, const PixelRect& b) {
    return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
}

// Textures unused this many frames lose their GPU copy.
constexpr std::uint64_t ForgetAfterFrames = 600;

} // namespace

UiRenderer::UiRenderer() : m_program(gl::LinkProgram(VertexSource, FragmentSource)) {
    m_screenUniform = glGetUniformLocation(m_program, "uScreen");
    glUseProgram(m_program);
    // The sampler reads texture unit 0, the unit Render makes active before binding. Setting a
    // uniform this way needs the program in use, hence the calls around it.
    glUniform1i(glGetUniformLocation(m_program, "uTexture"), 0);
    glUseProgram(0);

    glGenVertexArrays(1, &m_vao);
    glBindVertexArray(m_vao);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // The vertex array object remembers this index buffer binding, so it must be bound first, and
    // Render then gets the buffer back by binding the object alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, Uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE rescales each colour byte from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, Color)));
    glBindVertexArray(0);

    m_whiteTexture = gl::CreateWhiteTexture();
}

// The GL context must still be current here, since these calls release the names in it.
UiRenderer::~UiRenderer() {
    for (auto& [id, texture] : m_textures) {
        glDeleteTextures(1, &texture.Name);
    }
    glDeleteTextures(1, &m_whiteTexture);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
    glDeleteVertexArrays(1, &m_vao);
    glDeleteProgram(m_program);
}

void UiRenderer::BuildMesh(UiRegistry& ui, const RenderTarget& target) {
    m_mesh.Clear();
    const glm::vec2 screen(target.Width(), target.Height());
    const float scale = UiRoot::Scale(screen);
    // The scale applies first, then the shift to the target's centre, because canvas coordinates
    // have their origin in the middle and pixels in the lower-left corner.
    const glm::mat4 canvasToPixels = glm::scale(
        glm::translate(glm::mat4(1.0f), glm::vec3(screen * 0.5f, 0.0f)), glm::vec3(scale, scale, 1.0f));
    const PixelRect whole = target.Whole();
    for (Widget* widget : ui.InDrawOrder()) {
        const float alpha = widget->FinalAlpha();
        if (alpha <= 0.0f) {
            continue;
        }
        PixelRect clip = whole;
        if (const Panel* panel = widget->GetPanel()) {
            const UiRect visible = panel->VisibleCanvasRect();
            // Rounding gives whole pixels for the scissor, and clamping keeps them on the target.
            // On a 540 x 1200 target the scale is 0.5, so a panel showing (-540, -300) to (540,
            // 300) clips to x 0, y 450, width 540, height 300.
            const glm::vec2 low =
                glm::clamp(glm::round(visible.Min * scale + screen * 0.5f), glm::vec2(0.0f), screen);
            const glm::vec2 high =
                glm::clamp(glm::round(visible.Max * scale + screen * 0.5f), glm::vec2(0.0f), screen);
            // A panel clipped away or wholly off the target leaves no pixels, so its widgets are
            // skipped before they build any quads.
            if (high.x <= low.x || high.y <= low.y) {
                continue;
            }
            clip = {static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x - low.x),
                    static_cast<int>(high.y - low.y)};
        }
        glm::vec4 color = widget->Color();
        // The final alpha replaces the colour's own rather than multiplying it.
        color.w = alpha;
        // Comparing counts around AddQuads leaves widgets that added nothing out of the
        // statistics.
        const int before = m_mesh.QuadCount();
        m_mesh.BeginWidget(canvasToPixels * widget->CanvasMatrix(), color, clip);
        widget->AddQuads(m_mesh);
        if (m_mesh.QuadCount() > before) {
            ++m_stats.Widgets;
        }
    }
}

// Render binds the vertex array object before calling this; the index upload below goes to
// whichever element buffer that object holds.
void UiRenderer::UploadVertices() {
    const std::vector<UiVertex>& vertices = m_mesh.Vertices();
    const std::size_t quads = vertices.size() / 4;
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // Growing to twice the need keeps reallocation rare: 100 vertices reserve room for 200, so a
    // later frame of 150 reuses the buffer.
    if (vertices.size() > m_vertexCapacity) {
        m_vertexCapacity = vertices.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertexCapacity * sizeof(UiVertex)), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
                    vertices.data());
    // The indices depend only on a quad's position in the buffer, not on its contents, so they are
    // rebuilt only when the capacity grows. Quad 2 starts at vertex 8 and gets 8, 9, 10 and 10,
    // 11, 8, two triangles sharing a diagonal.
    if (quads > m_quadCapacity) {
        m_quadCapacity = quads * 2;
        m_indices.resize(m_quadCapacity * 6);
        for (std::size_t q = 0; q < m_quadCapacity; ++q) {
            const auto first = static_cast<std::uint32_t>(q * 4);
            const std::uint32_t corners[6] = {first, first + 1, first + 2, first + 2, first + 3, first};
            std::copy(corners, corners + 6, m_indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(m_indices.size() * sizeof(std::uint32_t)), m_indices.data(),
                     GL_STATIC_DRAW);
    }
}

void UiRenderer::Bind(const Texture* texture, bool mipmapped) {
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, m_whiteTexture);
        return;
    }
    // A new entry has size 0 x 0, so the first upload of a non-empty texture takes the
    // glTexImage2D path below, which allocates its storage.
    auto [it, added] = m_textures.try_emplace(texture->Id());
    GpuTexture& gpu = it->second;
    // Marked on every bind, not just on uploads, so that a texture still being drawn survives the
    // sweep.
    gpu.LastFrame = m_frame;
    if (added) {
        glGenTextures(1, &gpu.Name);
        glBindTexture(GL_TEXTURE_2D, gpu.Name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, gpu.Name);
    }
    if (added || gpu.Version != texture->Version()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // A changed size needs new storage; otherwise the pixels are overwritten in place.
        if (gpu.Width != texture->Width() || gpu.Height != texture->Height()) {
            gpu.Width = texture->Width();
            gpu.Height = texture->Height();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, gpu.Width, gpu.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         texture->Pixels().data());
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, gpu.Width, gpu.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                            texture->Pixels().data());
        }
        // The upload writes only the full-size level, so the smaller ones must be rebuilt from it,
        // or shrunken glyphs would show old pixels.
        if (mipmapped) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        gpu.Version = texture->Version();
        ++m_stats.Uploads;
    }
}

// Sweeps on every 600th frame only, so a texture goes 600 to 1199 frames after its last use: last
// drawn on frame 600 it goes at 1200, last drawn on 601 it stays until 1800.
void UiRenderer::ForgetUnusedTextures() {
    if (m_frame % ForgetAfterFrames != 0) {
        return;
    }
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (m_frame - it->second.LastFrame >= ForgetAfterFrames) {
            glDeleteTextures(1, &it->second.Name);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void UiRenderer::Render(UiRegistry& ui, RenderTarget& target) {
    ++m_frame;
    m_stats = {};
    BuildMesh(ui, target);
    m_stats.Quads = m_mesh.QuadCount();
    if (m_mesh.QuadCount() > 0) {
        target.Bind();
        // All quads lie at one depth and are layered by drawing order alone, so depth testing must
        // not reject them. Culling is off because a mirrored widget's quads wind the other way.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the target's coverage stays right: alpha 0.5 over 1
        // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_SCISSOR_TEST);
        glUseProgram(m_program);
        glUniform2f(m_screenUniform, static_cast<float>(target.Width()), static_cast<float>(target.Height()));
        glBindVertexArray(m_vao);
        UploadVertices();
        glActiveTexture(GL_TEXTURE0);
        // Batches break where the picture or the clip changes; only what changed is sent.
        const UiBatch* last = nullptr;
        for (const UiBatch& batch : m_mesh.Batches()) {
            if (!last || batch.Image != last->Image) {
                Bind(batch.Image, batch.Mipmapped);
            }
            if (!last || !SameClip(batch.Clip, last->Clip)) {
                glScissor(batch.Clip.X, batch.Clip.Y, batch.Clip.Width, batch.Clip.Height);
            }
            last = &batch;
            // The last argument is a byte offset into the index buffer: a batch starting at quad
            // 10 begins at 10 * 6 * 4 = 240.
            glDrawElements(GL_TRIANGLES, batch.QuadCount * 6, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::size_t>(batch.FirstQuad) * 6 *
                                                         sizeof(std::uint32_t)));
            ++m_stats.Batches;
        }
        // Unbinding keeps later index buffer bindings elsewhere from altering this vertex array
        // object.
        glBindVertexArray(0);
        glUseProgram(0);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
    }
    // Runs even when nothing was drawn, so textures are also released while the UI is empty.
    ForgetUnusedTextures();
}

} // namespace engine
