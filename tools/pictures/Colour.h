// Straight-alpha colours for the picture generator, with channels in 0..1, and the
// helpers the drawings use to shade them. Everything drawn picks its colours here.
#pragma once

#include <algorithm>
#include <cstdint>

namespace pictures {

struct Colour {
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 1.0f;

    // 0xRRGGBB, opaque.
    static constexpr Colour Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
                alpha};
    }
    constexpr Colour WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    // Towards white (amount > 0) or black (amount < 0).
    constexpr Colour Shade(float amount) const {
        const float target = amount > 0.0f ? 1.0f : 0.0f;
        const float t = std::min(amount > 0.0f ? amount : -amount, 1.0f);
        return {R + (target - R) * t, G + (target - G) * t, B + (target - B) * t, A};
    }
};

constexpr Colour Mix(const Colour& a, const Colour& b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

inline constexpr Colour White = Colour::Hex(0xffffff);
inline constexpr Colour Black = Colour::Hex(0x000000);
inline constexpr Colour Ink = Colour::Hex(0x2b2d42);

} // namespace pictures
