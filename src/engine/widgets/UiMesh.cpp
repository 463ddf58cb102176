/*
 * Turns rectangles in widget units into tinted pixel-space vertices and the draw batches that
 * cover them. BeginWidget sets the matrix, tint and clip used by the quads that follow, so it must
 * come before them. The public adders all end in Add, which drops empty rectangles and extends or
 * opens a batch. Clear drops the quads but leaves the widget state as it was.
 */
#include "engine/widgets/UiMesh.h"

#include <glm/common.hpp>

namespace engine {
namespace {

// Clamping keeps an out-of-range tint from spilling into a neighbouring byte. The colour (1, 0.2,
// 0, 1) gives 255, 51, 0, 255, packed as 0xFF0033FF.
std::uint32_t PackColor(const glm::vec4& color) {
    const glm::vec4 bytes = glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f);
    return static_cast<std::uint32_t>(bytes.x) | static_cast<std::uint32_t>(bytes.y) << 8 |
           static_cast<std::uint32_t>(bytes.z) << 16 | static_cast<std::uint32_t>(bytes.w) << 24;
}

bool SameClip(const PixelRect& a, const PixelRect& b) {
    return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
}

} // namespace

void UiMesh::Clear() {
    m_vertices.clear();
    m_batches.clear();
}

void UiMesh::BeginWidget(const glm::mat4& toPixels, const glm::vec4& color, const PixelRect& clip) {
    m_toPixels = toPixels;
    m_color = color;
    m_clip = clip;
}

void UiMesh::AddQuad(const Texture* texture, const glm::vec2& min, const glm::vec2& max,
                     const glm::vec2& uvMin, const glm::vec2& uvMax) {
    Add(texture, false, min, max, uvMin, uvMax, glm::vec4(1.0f));
}

void UiMesh::AddQuad(const Texture* texture, const glm::vec2& min, const glm::vec2& max,
                     const glm::vec2& uvMin, const glm::vec2& uvMax, const glm::vec4& color) {
    Add(texture, false, min, max, uvMin, uvMax, color);
}

void UiMesh::AddGlyphQuad(const Texture* page, const glm::vec2& min, const glm::vec2& max,
                          const glm::vec2& uvMin, const glm::vec2& uvMax) {
    Add(page, true, min, max, uvMin, uvMax, glm::vec4(1.0f));
}

void UiMesh::Add(const Texture* texture, bool mipmapped, const glm::vec2& min, const glm::vec2& max,
                 const glm::vec2& uvMin, const glm::vec2& uvMax, const glm::vec4& color) {
    if (max.x <= min.x || max.y <= min.y) {
        return;
    }
    // Only the last batch may grow, because joining an earlier one would change the drawing order:
    // textures A, B, A make three batches.
    if (m_batches.empty() || m_batches.back().Image != texture || m_batches.back().Mipmapped != mipmapped ||
        !SameClip(m_batches.back().Clip, m_clip)) {
        // QuadCount() is read before this quad's vertices are added, so it is the index of the new
        // quad.
        m_batches.push_back({texture, mipmapped, m_clip, QuadCount(), 0});
    }
    ++m_batches.back().QuadCount;
    const std::uint32_t packed = PackColor(m_color * color);
    const auto corner = [&](float x, float y, float u, float v) {
        m_vertices.push_back({glm::vec2(m_toPixels * glm::vec4(x, y, 0.0f, 1.0f)), {u, v}, packed});
    };
    // Counter-clockwise from the minimum corner; the renderer's index pattern relies on four
    // vertices per quad in this order.
    corner(min.x, min.y, uvMin.x, uvMin.y);
    corner(max.x, min.y, uvMax.x, uvMin.y);
    corner(max.x, max.y, uvMax.x, uvMax.y);
    corner(min.x, max.y, uvMin.x, uvMax.y);
}

} // namespace engine
