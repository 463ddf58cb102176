// One atlas: named sprites, each drawn on its own canvas, packed without overlap with
// two pixels between them into the smallest power-of-two texture that holds them, and
// written as Atlas/<Name>.png with the sprite table Atlas/<Name>.json beside it.
#pragma once

#include "Canvas.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pictures {

// The nine-slice border of a sprite in pixels.
struct SpriteBorder {
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
    int Top = 0;

    static SpriteBorder All(int pixels) { return {pixels, pixels, pixels, pixels}; }
};

class Atlas {
public:
    static constexpr int Padding = 2;
    static constexpr int MaxSize = 2048;

    explicit Atlas(std::string name) : m_name(std::move(name)) {}

    // A sprite of this size; `draw` paints it on a transparent canvas of that size, or
    // is empty for an area left blank. Names are unique; the border fits the sprite.
    void Add(std::string name, int width, int height, std::function<void(Canvas&)> draw,
             SpriteBorder border = {});

    // Packs, draws and writes both files under `root`; throws when the sprites do not
    // fit a MaxSize texture or a file cannot be written.
    void Write(const std::filesystem::path& root) const;

private:
    struct Sprite {
        std::string Name;
        int Width;
        int Height;
        std::function<void(Canvas&)> Draw;
        SpriteBorder Border;
        int X = 0;
        int Y = 0;
    };
    struct Size {
        int Width;
        int Height;
    };
    // Places every sprite of `sprites`; false when they do not fit.
    static bool Pack(std::vector<Sprite>& sprites, Size size);

    std::string m_name;
    std::vector<Sprite> m_sprites;
};

} // namespace pictures
