// The quads of one UI frame: each widget adds its own in its object's units, the mesh
// moves them to target pixels, tints them and groups them into batches of one texture
// and one clip rectangle. The UI renderer owns one and keeps its storage frame to frame.
#pragma once

#include "engine/render/RenderTarget.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Texture;

struct UiVertex {
    glm::vec2 Position{0.0f}; // target pixels from the bottom-left corner
    glm::vec2 Uv{0.0f};
    std::uint32_t Color = 0; // r, g, b, a bytes in memory order
};

// Quads [FirstQuad, FirstQuad + QuadCount) drawn with one texture (null: plain colour) and clip.
struct UiBatch {
    const Texture* Image = nullptr;
    // Sampled through mipmaps: glyph pages, drawn well below the size they were rasterised at.
    bool Mipmapped = false;
    PixelRect Clip;
    int FirstQuad = 0;
    int QuadCount = 0;
};

class UiMesh {
public:
    void Clear();
    // Where the next widget's quads go: its object-to-pixel matrix, its tint (final alpha
    // included) and the pixels its panels let through.
    void BeginWidget(const glm::mat4& toPixels, const glm::vec4& color, const PixelRect& clip);
    // A rectangle from `min` to `max` in the widget's units with the texture coordinates of
    // its corners (v up); an empty rectangle adds nothing.
    void AddQuad(const Texture* texture, const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
                 const glm::vec2& uvMax);
    // The same with a colour of its own, multiplied by the widget's tint.
    void AddQuad(const Texture* texture, const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
                 const glm::vec2& uvMax, const glm::vec4& color);
    // A glyph from a font's page.
    void AddGlyphQuad(const Texture* page, const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
                      const glm::vec2& uvMax);

    const std::vector<UiVertex>& Vertices() const { return m_vertices; }
    const std::vector<UiBatch>& Batches() const { return m_batches; }
    int QuadCount() const { return static_cast<int>(m_vertices.size() / 4); }

private:
    void Add(const Texture* texture, bool mipmapped, const glm::vec2& min, const glm::vec2& max,
             const glm::vec2& uvMin, const glm::vec2& uvMax, const glm::vec4& color);

    std::vector<UiVertex> m_vertices;
    std::vector<UiBatch> m_batches;
    glm::mat4 m_toPixels{1.0f};
    glm::vec4 m_color{1.0f};
    PixelRect m_clip;
};

} // namespace engine
