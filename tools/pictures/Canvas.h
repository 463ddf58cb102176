// An RGBA picture with 8 bits a channel, row 0 at the top, that shapes are painted on
// with anti-aliased edges. Atlases and cached pictures are both drawn on canvases and
// written out as PNG files.
#pragma once

#include "Colour.h"
#include "Shape.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace pictures {

// A solid colour, or a vertical gradient from Top (at FromY) to Bottom (at ToY).
struct Paint {
    Colour Top;
    Colour Bottom;
    float FromY = 0.0f;
    float ToY = 0.0f;

    Paint(Colour solid) : Top(solid), Bottom(solid) {}
    static Paint Gradient(Colour top, Colour bottom, float fromY, float toY) {
        Paint paint(top);
        paint.Bottom = bottom;
        paint.FromY = fromY;
        paint.ToY = toY;
        return paint;
    }
    Colour At(float y) const;
};

class Canvas {
public:
    // Transparent black.
    Canvas(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Box Area() const { return {0.0f, 0.0f, static_cast<float>(m_width), static_cast<float>(m_height)}; }

    // Paints the shape over what is there.
    void Fill(const Shape& shape, const Paint& paint);
    // Paints `colour` through a coverage mask (`width` x `height` values 0..1, rows from the
    // top) whose top-left corner lands at (x, y); what falls outside the canvas is dropped.
    void FillMask(const std::vector<float>& mask, int width, int height, int x, int y, const Colour& colour);
    // Copies another canvas with its top-left corner at (x, y), replacing the pixels.
    void Place(const Canvas& source, int x, int y);

    // Four bytes (r, g, b, a) a pixel, rows from the top.
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }
    const std::uint8_t* PixelAt(int x, int y) const { return &m_pixels[Offset(x, y)]; }

    // Writes the picture as a PNG file; throws when it cannot.
    void SavePng(const std::filesystem::path& file) const;

private:
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                static_cast<std::size_t>(x)) *
               4;
    }
    void Blend(int x, int y, const Colour& colour, float coverage);

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
};

} // namespace pictures
