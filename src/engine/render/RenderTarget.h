// An off-screen framebuffer (colour and depth) in the current GL context, and the
// capture of its pixels. The window backend draws every frame into one and copies it to
// the window, so captures read exactly the pixels that were shown.
#pragma once

#include "engine/render/Texture.h"

#include <filesystem>
#include <optional>

namespace engine {

// A rectangle of pixels; x and y are the bottom-left corner, from the bottom-left of the frame.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

class RenderTarget {
public:
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Remakes the buffers when the size changes (their contents are then undefined).
    void Resize(int width, int height);
    // Makes this the framebuffer that draws go to.
    void Bind() const;
    unsigned int Framebuffer() const { return m_framebuffer; }

    // The pixels inside `rect`, or nothing when the rectangle does not fit in the frame.
    std::optional<Texture> Capture(const PixelRect& rect) const;
    bool CapturePng(const PixelRect& rect, const std::filesystem::path& file) const;
    PixelRect Whole() const { return {0, 0, m_width, m_height}; }

private:
    void Create();
    void Release();

    int m_width;
    int m_height;
    unsigned int m_framebuffer = 0;
    unsigned int m_color = 0;
    unsigned int m_depth = 0;
};

} // namespace engine
