/*
 * Paints a square ground picture for each island and saves it as a PNG. WriteGroundTextures goes
 * through the islands and hands a new canvas to DrawGround, which fills the lanes and then has
 * DrawSurface lay the island's marks on top. Scatter places the loose marks by thinning a coarse
 * grid with the Speckle hash, so the random look needs no stored state and comes out the same
 * again. The order of fills matters, since later ones go over earlier ones.
 */
#include "GroundTextures.h"

#include "ThemeLook.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace pictures {
namespace {

constexpr float Size = static_cast<float>(GroundTextureSize);
// Height of a lane in pixels: 128 / 4 = 32.
constexpr float Lane = Size / GroundLaneCount;

// The same speckle on every run: a small integer hash of the pixel.
float Speckle(int x, int y, int island) {
    // The products are meant to wrap, which unsigned arithmetic allows; the same products in int
    // could overflow, which is undefined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                      static_cast<std::uint32_t>(island) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The low byte gives 256 levels from 0 to 1, both ends included. Pixel (0, 0) of island 0
    // hashes to 0, so Scatter leaves that spot bare.
    return static_cast<float>(h & 0xffu) / 255.0f;
}

Shape Across(float top, float height) {
    return RoundedBox({0.0f, top, Size, top + height}, 0.0f);
}

// Scattered marks on a 4-pixel grid: `draw` gets the spot and its hash for about
// `share` of the spots.
template <typename Draw>
void Scatter(int island, float share, Draw draw) {
    // The grid has 32 by 32 = 1024 spots, so a share of 0.2 marks about 205 of them.
    for (int y = 0; y < GroundTextureSize; y += 4) {
        for (int x = 0; x < GroundTextureSize; x += 4) {
            const float s = Speckle(x, y, island);
            // The hash passed on lies between 1 - share and 1, not between 0 and 1. A callback
            // that splits its marks by `s` needs a threshold inside that band: with a share of
            // 0.2, `s > 0.9` picks about half of them.
            if (s > 1.0f - share) {
                draw(Point{static_cast<float>(x) + 2.0f * s, static_cast<float>(y) + 2.0f * (1.0f - s)}, s);
            }
        }
    }
}

// What each island's ground is made of, drawn over its lanes.
void DrawSurface(Canvas& canvas, int island, const ThemeLook& look) {
    const Colour g = look.Ground;
    switch (island) {
    case 0: // asphalt: grit, and white dashes between the lanes
        Scatter(island, 0.2f,
                [&](Point p, float s) { canvas.Fill(Circle(p, 0.8f), g.Shade(s > 0.9f ? 0.3f : -0.3f)); });
        for (int i = 1; i < GroundLaneCount; ++i) {
            // Dashes start at 4, 36, 68 and 100 and are 16 long. The last ends at 116, so the 12
            // pixels left plus the 4 at the start make the same gap of 16 when the picture
            // repeats.
            for (float x = 4.0f; x < Size; x += 32.0f) {
                canvas.Fill(RoundedBox({x, Lane * static_cast<float>(i) - 1.5f, x + 16.0f,
                                        Lane * static_cast<float>(i) + 1.5f},
                                       0.5f),
                            White.Shade(-0.08f));
            }
        }
        break;
    case 1: // meadow: blades and a few flowers
        Scatter(island, 0.35f, [&](Point p, float s) {
            canvas.Fill(Line(p, {p.X + 1.0f, p.Y - 2.5f}, 0.8f), g.Shade(s > 0.8f ? 0.18f : -0.2f));
        });
        // Adding 16 to the island changes the hash, so the flowers don't fall on the blades'
        // spots. Levels 250 to 255 pass a share of 0.02, and 253 to 255 pass 0.99, which makes
        // half the flowers yellow.
        Scatter(island + 16, 0.02f, [&](Point p, float s) {
            canvas.Fill(Circle(p, 0.8f), s > 0.99f ? Colour::Hex(0xffe066) : Colour::Hex(0xffc8dd));
        });
        break;
    case 2: // forest floor: moss with fallen needles and leaves
        Scatter(island, 0.3f, [&](Point p, float s) {
            canvas.Fill(Line(p, {p.X + 2.5f * s, p.Y + 1.5f}, 0.7f), Colour::Hex(0x8d5524).WithAlpha(0.7f));
        });
        Scatter(island + 16, 0.05f, [&](Point p, float) {
            canvas.Fill(Ellipse(p, 1.6f, 1.0f), Colour::Hex(0xc77d2e).WithAlpha(0.8f));
        });
        break;
    case 3: // steel plates with neon seams and rivets
        for (float x = 0.0f; x < Size; x += 32.0f) {
            canvas.Fill(RoundedBox({x, 0.0f, x + 1.0f, Size}, 0.0f), g.Shade(-0.35f));
        }
        for (int i = 0; i < GroundLaneCount; ++i) {
            canvas.Fill(Across(Lane * static_cast<float>(i), 1.5f),
                        (i % 2 == 0 ? look.Accent : Colour::Hex(0x3cf2ff)).WithAlpha(0.8f));
            for (float x = 4.0f; x < Size; x += 16.0f) {
                canvas.Fill(Circle({x, Lane * static_cast<float>(i) + 5.0f}, 0.9f), g.Shade(0.3f));
            }
        }
        break;
    case 4: // pale sand: grains, damp hollows and shells
        Scatter(island, 0.3f,
                [&](Point p, float s) { canvas.Fill(Circle(p, 0.6f), g.Shade(s > 0.85f ? 0.3f : -0.15f)); });
        Scatter(island + 16, 0.06f,
                [&](Point p, float) { canvas.Fill(Ellipse(p, 3.0f, 1.6f), g.Shade(-0.1f).WithAlpha(0.6f)); });
        Scatter(island + 32, 0.04f, [&](Point p, float s) {
            canvas.Fill(Ellipse(p, 1.3f, 1.0f), s > 0.98f ? Colour::Hex(0xffafcc) : White);
        });
        break;
    case 5: // dunes: ripples across the course
        for (float x = 0.0f; x < Size; x += 8.0f) {
            std::vector<Point> ripple;
            // The wave's period is one lane, so it completes four turns over the picture and meets
            // itself at the top and bottom edges. The `<=` adds the point at 128 that takes the
            // line to the edge.
            for (float y = 0.0f; y <= Size; y += 4.0f) {
                ripple.push_back({x + 2.0f * std::sin(y * 6.2832f / Lane), y});
            }
            canvas.Fill(Polyline(std::move(ripple), 1.4f), g.Shade(-0.16f));
        }
        break;
    case 6: // red rock: strata and cracks
        Scatter(island, 0.05f, [&](Point p, float s) {
            canvas.Fill(Polyline({p, {p.X + 4.0f, p.Y + 2.0f * s}, {p.X + 7.0f, p.Y - 1.5f}}, 0.8f),
                        g.Shade(-0.45f));
        });
        Scatter(island + 16, 0.2f, [&](Point p, float) { canvas.Fill(Circle(p, 0.8f), g.Shade(0.2f)); });
        break;
    // Any index other than 0 to 6 ends up here.
    default: // snow: soft blue hollows and glints
        Scatter(island, 0.12f, [&](Point p, float s) {
            canvas.Fill(Ellipse(p, 2.2f, 1.2f), Colour::Hex(0x9bb8d8).WithAlpha(0.35f + 0.2f * s));
        });
        Scatter(island + 16, 0.06f, [&](Point p, float) { canvas.Fill(Circle(p, 0.6f), White); });
        break;
    }
}

} // namespace

void DrawGround(Canvas& canvas, int island) {
    const ThemeLook look = LookOfTheme(island);
    const Colour light = look.Ground.Shade(0.06f);
    const Colour dark = look.Ground.Shade(-0.08f);
    for (int i = 0; i < GroundLaneCount; ++i) {
        canvas.Fill(Across(Lane * static_cast<float>(i), Lane), i % 2 == 0 ? light : dark);
    }
    DrawSurface(canvas, island, look);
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
