/*
 * Paints badges, logos, posters and a code pattern into a given box of a canvas. The public
 * functions wrap the box in a Frame and place their parts by fractions of it, so one drawing
 * serves several picture sizes. Parts are painted from back to front, a background first and the
 * symbol or animal after it, so the order of the calls decides what stays visible. No state is
 * kept between calls. Functions with a limited range of numbers throw before they paint anything.
 */
#include "Badges.h"

#include "AnimalLook.h"
#include "Animals.h"
#include "Frame.h"
#include "Icons.h"
#include "ThemeLook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace pictures {

namespace {

// The character type whose head stands for buff type 5.
constexpr int MonkeyType = 40;

// The dark disc is painted first and the coloured one over it, which leaves a rim of 0.03 of the
// frame, nearly 4 pixels at 128.
void DrawRoundBadge(Canvas& canvas, const Frame& f, const Colour& colour) {
    const Point centre = f.At(0.5f, 0.5f);
    canvas.Fill(Circle(centre, f.Len(0.48f)), Ink);
    // The gradient spans the whole frame while the disc begins 0.05 inside it, so the two end
    // colours are not quite reached.
    canvas.Fill(Circle(centre, f.Len(0.45f)),
                Paint::Gradient(colour.Shade(0.3f), colour.Shade(-0.15f), f.Area.Top, f.Area.Bottom));
}

void DrawChevrons(Canvas& canvas, const Frame& f, bool forward) {
    for (const float u : {0.3f, 0.52f}) {
        const float tip = forward ? u + 0.18f : u;
        const float back = forward ? u : u + 0.18f;
        canvas.Fill(Polyline({f.At(back, 0.3f), f.At(tip, 0.5f), f.At(back, 0.7f)}, f.Len(0.1f)), White);
    }
}

// Inside one of the three 7 x 7 corner marks of the share code: dark for the outer
// ring and the middle, light between them; nothing outside the marks.
std::optional<bool> CornerMark(int x, int y, int cells) {
    const bool nearX = x < 7 || x >= cells - 7;
    const bool nearY = y < 7 || y >= cells - 7;
    // Being near an edge on both axes selects four corners; the last condition leaves out the
    // bottom right one, so three marks remain.
    if (!nearX || !nearY || (x >= cells - 7 && y >= cells - 7)) {
        return std::nullopt;
    }
    // Moves the cell into the mark's own coordinates, 0 to 6. With 21 cells the far marks start at
    // 14, so x = 15 becomes 1.
    const int markX = x < 7 ? x : x - (cells - 7);
    const int markY = y < 7 ? y : y - (cells - 7);
    // The larger distance from the middle cell (3, 3) numbers the square rings: 0 and 1 form the
    // dark 3 x 3 middle, 2 is the light ring and 3 the dark outer one. Cell (1, 1) has distance 2
    // and is light.
    return std::max(std::abs(markX - 3), std::abs(markY - 3)) != 2;
}

} // namespace

void DrawAbility(Canvas& canvas, const Box& area, int buffType) {
    static const std::array<std::uint32_t, 9> Colours = {0xf4a259, 0x7d8cc4, 0x43aa8b, 0xe07a5f, 0x8d6346,
                                                         0x4cc9f0, 0xffc93c, 0x6c757d, 0x9b5de5};
    // Must come before the table lookup, which uses buffType - 1 as its index.
    if (buffType < 1 || buffType > 9) {
        throw std::out_of_range("ability pictures exist for buff types 1 to 9");
    }
    const Frame f{area};
    DrawRoundBadge(canvas, f, Colour::Hex(Colours[static_cast<std::size_t>(buffType - 1)]));
    switch (buffType) {
    case 1:
        // Types 1 and 2 differ in size as well as direction: this box is 0.6 x 0.7 of the frame,
        // the one for type 2 is 0.4 x 0.5.
        DrawArrow(canvas, f.Sub(0.2f, 0.15f, 0.8f, 0.85f), Direction::Up);
        break;
    case 2:
        DrawArrow(canvas, f.Sub(0.3f, 0.25f, 0.7f, 0.75f), Direction::Down);
        break;
    case 3:
        DrawChevrons(canvas, f, true);
        break;
    case 4:
        DrawChevrons(canvas, f, false);
        break;
    case 5:
        DrawHead(canvas, f.Sub(0.18f, 0.12f, 0.82f, 0.8f), LookOfType(MonkeyType));
        break;
    case 6: {
        // The triangle's lower corners lie just inside the circle, so the union has a smooth
        // outline, and a single fill paints it without a seam.
        const Shape drop = Union(Circle(f.At(0.5f, 0.58f), f.Len(0.18f)),
                                 Polygon({f.At(0.34f, 0.52f), f.At(0.5f, 0.2f), f.At(0.66f, 0.52f)}));
        canvas.Fill(drop, Colour::Hex(0xcaf0f8));
        canvas.Fill(Outline(Circle(f.At(0.5f, 0.5f), f.Len(0.36f)), f.Len(0.05f)), White);
        break;
    }
    case 7:
        DrawCoin(canvas, f.Sub(0.18f, 0.18f, 0.82f, 0.82f));
        break;
    case 8:
        canvas.Fill(Polygon({f.At(0.24f, 0.68f), f.At(0.3f, 0.4f), f.At(0.48f, 0.26f), f.At(0.7f, 0.32f),
                             f.At(0.78f, 0.56f), f.At(0.7f, 0.72f)}),
                    Colour::Hex(0xadb5bd));
        break;
    case 9:
        // The faint figure comes first, so the solid one, shifted right and down, covers it where
        // they overlap.
        DrawSilhouette(canvas, f.Sub(0.12f, 0.2f, 0.62f, 0.7f), White.WithAlpha(0.6f));
        DrawSilhouette(canvas, f.Sub(0.38f, 0.3f, 0.88f, 0.8f), White);
        break;
    }
}

void DrawSponsor(Canvas& canvas, const Box& area, int rank, bool alternate) {
    if (rank < 0 || rank > 8) {
        throw std::out_of_range("sponsor ranks run from 0 to 8");
    }
    const Frame f{area};
    // The remainder wraps ranks beyond the last theme: with eight themes, rank 8 takes the look of
    // theme 0.
    const ThemeLook look = LookOfTheme(rank % ThemeCount);
    const Colour base = alternate ? Colour::Hex(0xe63946) : look.Accent;
    const Box tile = area.Inset(f.Len(0.04f));
    // A negative inset enlarges the box, so the dark shape shows as a rim of 0.02 of the frame
    // around the tile.
    canvas.Fill(RoundedBox(tile.Inset(-f.Len(0.02f)), f.Len(0.2f)), Ink);
    canvas.Fill(RoundedBox(tile, f.Len(0.18f)),
                Paint::Gradient(base.Shade(0.3f), base.Shade(-0.1f), tile.Top, tile.Bottom));
    // Rank 8 has a play symbol instead of a head and returns before the star, so its second look
    // differs only in colour.
    if (rank == 8) {
        DrawPlay(canvas, f.Sub(0.2f, 0.2f, 0.8f, 0.8f));
        return;
    }
    // Steps through the types in tens, so that ranks 0 to 7 show types 0 to 70 and no two share a
    // head.
    DrawHead(canvas, f.Sub(0.14f, 0.1f, 0.86f, 0.82f), LookOfType(rank * 10 % CharacterTypeCount));
    if (alternate) {
        DrawStar(canvas, f.Sub(0.62f, 0.62f, 0.92f, 0.92f), true);
    }
}

// Expects a square area, because the cell size is taken from the width and used for both axes. On
// 256 pixels the margin is 20.48 and a cell is 10.24 wide.
void DrawShareCode(Canvas& canvas, const Box& area) {
    constexpr int Cells = 21;
    const Frame f{area};
    canvas.Fill(RoundedBox(area, f.Len(0.04f)), White);
    const Box grid = area.Inset(f.Len(0.08f));
    const float cell = grid.Width() / Cells;
    // Set anew in each call, so every call produces the same pattern.
    std::uint32_t state = 20240611u;
    for (int y = 0; y < Cells; ++y) {
        for (int x = 0; x < Cells; ++x) {
            // Advances for each cell, even inside a corner mark where the result is not used. The
            // unsigned arithmetic wraps at 32 bits, as this kind of generator needs.
            state = state * 1664525u + 1013904223u;
            const std::optional<bool> mark = CornerMark(x, y, Cells);
            // A corner mark decides its own cells; elsewhere bit 16 of the state does. The lowest
            // bits of such a generator repeat after very few steps and would show as stripes.
            if (mark.value_or((state >> 16) % 2 == 0)) {
                // Whole pixels, so that neighbouring cells leave no seam between them.
                const auto edge = [&](float origin, int index) {
                    return std::round(origin + cell * static_cast<float>(index));
                };
                // Neighbours compute their common edge from the same index, so it rounds alike for
                // both. With a grid starting at 20.48, the first edges are 20, 31 and 41, so cells
                // are 11 or 10 pixels wide.
                const Box box{edge(grid.Left, x), edge(grid.Top, y), edge(grid.Left, x + 1),
                              edge(grid.Top, y + 1)};
                canvas.Fill(RoundedBox(box, 0.0f), Ink);
            }
        }
    }
}

void DrawLogo(Canvas& canvas, const Box& area, bool alternate) {
    const Frame f{area};
    const Colour base = alternate ? Colour::Hex(0xe63946) : Colour::Hex(0x3fa7f0);
    canvas.Fill(RoundedBox(area.Inset(2.0f), f.Len(0.3f)), Ink);
    const Box inner = area.Inset(2.0f + f.Len(0.04f));
    canvas.Fill(RoundedBox(inner, f.Len(0.26f)),
                Paint::Gradient(base.Shade(0.3f), base, inner.Top, inner.Bottom));
    // Three heads in a row, the middle one raised; each in a square, so that ears, horns
    // and crests stay on their heads.
    const float step = 1.0f / 4.0f;
    const float side = f.Len(0.3f);
    // The heads stand at 0.25, 0.5 and 0.75 of the width. Their types are 0, 26 and 52, or 5, 31
    // and 57 in the second look.
    for (int i = 0; i < 3; ++i) {
        const Point bottom = f.At(step * static_cast<float>(i + 1), i == 1 ? 0.8f : 0.9f);
        // The point is the middle of the head's lower edge, so the square extends half a side to
        // the left and right and a full side upwards.
        DrawHead(canvas, {bottom.X - side / 2.0f, bottom.Y - side, bottom.X + side / 2.0f, bottom.Y},
                 LookOfType(i * 26 + (alternate ? 5 : 0)));
    }
}

void DrawPoster(Canvas& canvas, const Box& area, int index) {
    const Frame f{area};
    const ThemeLook look = LookOfTheme(index % ThemeCount);
    canvas.Fill(RoundedBox(area, 0.0f),
                Paint::Gradient(look.Sky.Shade(0.3f), look.Water, area.Top, area.Bottom));
    for (int i = 0; i < 6; ++i) {
        const float u = 0.12f + 0.15f * static_cast<float>(i);
        // The remainder scatters the heights without a random source: for i from 0 to 5 it gives
        // 0, 3, 2, 1, 0, 3, so v runs 0.08, 0.23, 0.18, 0.13, 0.08, 0.23.
        const float v = 0.08f + 0.05f * static_cast<float>((i * 7) % 4);
        DrawStar(canvas, f.Sub(u - 0.05f, v - 0.05f, u + 0.05f, v + 0.05f), true);
    }
    canvas.Fill(Ellipse(f.At(0.5f, 0.86f), f.Len(0.6f), f.Len(0.14f)), look.Ground);
    // Makes the hero's box square in pixels and centres it vertically. At 512 x 1024 the ratio is
    // 0.5, so it runs from 0.275 to 0.725 of the height, about 461 pixels, the same as 0.9 of the
    // width.
    const float top = 0.5f - 0.45f * f.Area.Width() / f.Area.Height();
    const Box hero = f.Sub(0.05f, top, 0.95f, top + 0.9f * f.Area.Width() / f.Area.Height());
    // Indexes 0 to 4 give types 10, 25, 40, 55 and 70; the remainder keeps larger indexes in
    // range.
    DrawCharacter(canvas, hero, LookOfType((index * 15 + 10) % CharacterTypeCount));
}

} // namespace pictures
