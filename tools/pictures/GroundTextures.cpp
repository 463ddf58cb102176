#include "GroundTextures.h"

#include "ThemeLook.h"

#include <cstdint>
#include <string>

namespace pictures {
namespace {

// The same speckle on every run: a small integer hash of the pixel.
float Speckle(int x, int y, int island) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                      static_cast<std::uint32_t>(island) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffu) / 255.0f;
}

} // namespace

void DrawGround(Canvas& canvas, int island) {
    const ThemeLook look = LookOfTheme(island);
    const Colour light = look.Ground.Shade(0.06f);
    const Colour dark = look.Ground.Shade(-0.08f);
    const float lane = static_cast<float>(canvas.Height()) / GroundLaneCount;
    for (int i = 0; i < GroundLaneCount; ++i) {
        const float top = lane * static_cast<float>(i);
        canvas.Fill(RoundedBox({0.0f, top, static_cast<float>(canvas.Width()), top + lane}, 0.0f),
                    i % 2 == 0 ? light : dark);
        // A soft seam between lanes, drawn as a thin band in the accent colour.
        canvas.Fill(RoundedBox({0.0f, top, static_cast<float>(canvas.Width()), top + 1.5f}, 0.0f),
                    Mix(look.Ground, look.Accent, 0.25f).WithAlpha(0.6f));
    }
    for (int y = 0; y < canvas.Height(); y += 4) {
        for (int x = 0; x < canvas.Width(); x += 4) {
            const float s = Speckle(x, y, island);
            if (s > 0.82f) {
                const float px = static_cast<float>(x) + 2.0f * s;
                const float py = static_cast<float>(y) + 2.0f * (1.0f - s);
                canvas.Fill(Circle({px, py}, 0.9f),
                            look.Ground.Shade(s > 0.91f ? 0.25f : -0.25f).WithAlpha(0.7f));
            }
        }
    }
}

void WriteGroundTextures(const std::filesystem::path& root) {
    const std::filesystem::path folder = root / "Texture" / "Ground";
    std::filesystem::create_directories(folder);
    for (int island = 0; island < ThemeCount; ++island) {
        Canvas canvas(GroundTextureSize, GroundTextureSize);
        DrawGround(canvas, island);
        canvas.SavePng(folder / ("ground_" + std::to_string(island) + ".png"));
    }
}

} // namespace pictures
