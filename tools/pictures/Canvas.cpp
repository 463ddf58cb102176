/*
 * Paints shapes and masks into a byte array of RGBA pixels and saves it as a PNG. Fill and
 * FillMask work out how much of a pixel is covered and pass that to Blend, which mixes the colour
 * with what is there. Place copies bytes without mixing. Offset checks no bounds, so the callers
 * clip or refuse coordinates before they touch a pixel.
 */
#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace pictures {

namespace {

// Clamping first keeps the rounded result within a byte; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Colour Paint::At(float y) const {
    // A solid paint has both ends at 0 and leaves here, which also avoids dividing by zero.
    if (ToY <= FromY) {
        return Top;
    }
    return Mix(Top, Bottom, std::clamp((y - FromY) / (ToY - FromY), 0.0f, 1.0f));
}

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height * 4, 0) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a canvas needs a positive size");
    }
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    // One extra pixel on each side leaves room for the soft edge, and the clamp keeps the range on
    // the canvas. Bounds from 10.3 to 20.2 give columns 9 to 21.
    const int left = std::max(0, static_cast<int>(std::floor(shape.Bounds.Left)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(shape.Bounds.Top)) - 1);
    const int right = std::min(m_width, static_cast<int>(std::ceil(shape.Bounds.Right)) + 1);
    const int bottom = std::min(m_height, static_cast<int>(std::ceil(shape.Bounds.Bottom)) + 1);
    for (int y = top; y < bottom; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        // The gradient is vertical, so one colour serves the whole row.
        const Colour colour = paint.At(centreY);
        for (int x = left; x < right; ++x) {
            // The distance is negative inside the shape and measured from the pixel's centre: on
            // the edge the coverage is 0.5, half a pixel outside it is 0 and half a pixel inside
            // it is 1.
            const float coverage =
                std::clamp(0.5f - shape.Distance({static_cast<float>(x) + 0.5f, centreY}), 0.0f, 1.0f);
            if (coverage > 0.0f) {
                Blend(x, y, colour, coverage);
            }
        }
    }
}

void Canvas::Blend(int x, int y, const Colour& colour, float coverage) {
    std::uint8_t* pixel = &m_pixels[Offset(x, y)];
    const float srcA = colour.A * coverage;
    const float dstA = pixel[3] / 255.0f;
    const float outA = srcA + dstA * (1.0f - srcA);
    // Nothing is visible here, and the division below would be by zero.
    if (outA <= 0.0f) {
        return;
    }
    const float src[3] = {colour.R, colour.G, colour.B};
    for (int c = 0; c < 3; ++c) {
        const float dst = pixel[c] / 255.0f;
        // Colours are stored without their alpha multiplied in, hence the division. Half coverage
        // on an empty pixel keeps the full colour with alpha 128 instead of darkening it.
        pixel[c] = ToByte((src[c] * srcA + dst * dstA * (1.0f - srcA)) / outA);
    }
    pixel[3] = ToByte(outA);
}

void Canvas::FillMask(const std::vector<float>& mask, int width, int height, int x, int y,
                      const Colour& colour) {
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int px = x + column;
            const int py = y + row;
            // The index uses the mask's own row and column, so clipping does not shift the
            // picture. The mask must hold width x height values.
            const float coverage = mask[static_cast<std::size_t>(row * width + column)];
            if (coverage > 0.0f && px >= 0 && py >= 0 && px < m_width && py < m_height) {
                Blend(px, py, colour, coverage);
            }
        }
    }
}

void Canvas::Place(const Canvas& source, int x, int y) {
    // Checks the whole rectangle before copying, so a refused picture leaves the canvas unchanged.
    if (x < 0 || y < 0 || x + source.m_width > m_width || y + source.m_height > m_height) {
        throw std::out_of_range("a placed picture must lie inside the canvas");
    }
    for (int row = 0; row < source.m_height; ++row) {
        // Copies row by row, because the two canvases may differ in width and so in the length of
        // a row.
        std::memcpy(&m_pixels[Offset(x, y + row)], &source.m_pixels[source.Offset(0, row)],
                    static_cast<std::size_t>(source.m_width) * 4);
    }
}

void Canvas::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels rather than copying them, so they must outlive it. SDL takes
    // a non-const pointer, hence the cast; saving only reads them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(m_pixels.data()), m_width, m_height, 32,
                                           m_width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        throw std::runtime_error(std::string("cannot wrap a picture: ") + SDL_GetError());
    }
    const int result = IMG_SavePNG(surface, file.string().c_str());
    // Freed before the result is checked, so the exception below does not leak the surface.
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
}

} // namespace pictures
