// A picture the GPU draws into: a colour and depth target of a fixed size. A camera
// with it as target texture draws into it before the main frame; a material can show it
// like a texture. The renderer makes the GPU copy on first use and frees it when this goes.
#pragma once

#include <cstdint>

namespace engine {

class RenderTexture {
public:
    // Throws std::invalid_argument unless both sides are positive.
    RenderTexture(int width, int height);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Tells render textures apart over the process's life (addresses may be reused).
    std::uint64_t Id() const { return m_id; }

private:
    int m_width;
    int m_height;
    std::uint64_t m_id;
};

} // namespace engine
