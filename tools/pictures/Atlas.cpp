/*
 * Gathers named sprites and turns them into one texture with a table of where each lies. Add
 * checks and stores a sprite with its draw function, which isn't called yet. Write tries texture
 * sizes from the smallest area up, lets Pack place the sprites, then runs the draw functions and
 * saves a PNG and a JSON file. So all sprites must be added before Write.
 */
#include "Atlas.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <stdexcept>

namespace pictures {

void Atlas::Add(std::string name, int width, int height, std::function<void(Canvas&)> draw,
                SpriteBorder border) {
    const bool taken = std::any_of(m_sprites.begin(), m_sprites.end(),
                                   [&](const Sprite& sprite) { return sprite.Name == name; });
    if (taken) {
        throw std::invalid_argument("atlas " + m_name + " already has a sprite named " + name);
    }
    // Opposite borders may meet but not overlap: on a width of 10, left 4 and right 6 pass, 5 and
    // 6 don't.
    const bool borderFits = border.Left >= 0 && border.Right >= 0 && border.Top >= 0 && border.Bottom >= 0 &&
                            border.Left + border.Right <= width && border.Top + border.Bottom <= height;
    if (width <= 0 || height <= 0 || !borderFits) {
        throw std::invalid_argument("sprite " + name + " of atlas " + m_name + " has a bad size or border");
    }
    m_sprites.push_back({std::move(name), width, height, std::move(draw), border});
}

// Sets X and Y in the sprites given and returns false at the first that doesn't fit, leaving
// earlier ones already moved. The next try overwrites these.
bool Atlas::Pack(std::vector<Sprite>& sprites, Size size) {
    // Shelves: tallest sprites first, left to right, a new shelf when a row is full.
    std::vector<std::size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorting indices leaves the sprites themselves in the order they were added, which the table
    // keeps.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (sprites[a].Height != sprites[b].Height) {
            return sprites[a].Height > sprites[b].Height;
        }
        return sprites[a].Width > sprites[b].Width;
    });
    int x = Padding;
    int y = Padding;
    int shelfHeight = 0;
    for (const std::size_t index : order) {
        Sprite& sprite = sprites[index];
        if (x + sprite.Width + Padding > size.Width) {
            x = Padding;
            y += shelfHeight + Padding;
            shelfHeight = 0;
        }
        // The width is tested again because a sprite may be too wide even for an empty shelf.
        if (x + sprite.Width + Padding > size.Width || y + sprite.Height + Padding > size.Height) {
            return false;
        }
        sprite.X = x;
        sprite.Y = y;
        x += sprite.Width + Padding;
        shelfHeight = std::max(shelfHeight, sprite.Height);
    }
    return true;
}

void Atlas::Write(const std::filesystem::path& root) const {
    std::vector<Size> sizes;
    for (int width = 64; width <= MaxSize; width *= 2) {
        for (int height = 64; height <= MaxSize; height *= 2) {
            sizes.push_back({width, height});
        }
    }
    // Smallest area first; of two equal areas the wider one.
    std::stable_sort(sizes.begin(), sizes.end(), [](const Size& a, const Size& b) {
        if (a.Width * a.Height != b.Width * b.Height) {
            return a.Width * a.Height < b.Width * b.Height;
        }
        // Both 128 by 64 and 64 by 128 have area 8192; the first is tried first.
        return a.Width > b.Width;
    });
    // Pack writes positions, so it works on a copy and the atlas stays unchanged.
    std::vector<Sprite> sprites = m_sprites;
    const auto fits =
        std::find_if(sizes.begin(), sizes.end(), [&](const Size& size) { return Pack(sprites, size); });
    if (fits == sizes.end()) {
        throw std::runtime_error("the sprites of atlas " + m_name + " do not fit one texture");
    }

    Canvas texture(fits->Width, fits->Height);
    nlohmann::ordered_json table;
    table["Texture"] = "Atlas/" + m_name + ".png";
    table["Width"] = fits->Width;
    table["Height"] = fits->Height;
    // Add no further keys to the table while this reference is in use: an ordered_json object may
    // move its values as it grows.
    nlohmann::ordered_json& list = table["Sprites"] = nlohmann::ordered_json::array();
    for (const Sprite& sprite : sprites) {
        // A sprite without a draw function keeps its blank place and its table entry.
        if (sprite.Draw) {
            Canvas canvas(sprite.Width, sprite.Height);
            sprite.Draw(canvas);
            texture.Place(canvas, sprite.X, sprite.Y);
        }
        list.push_back(
            {{"Name", sprite.Name},
             {"X", sprite.X},
             {"Y", sprite.Y},
             {"Width", sprite.Width},
             {"Height", sprite.Height},
             {"Border", {sprite.Border.Left, sprite.Border.Bottom, sprite.Border.Right, sprite.Border.Top}}});
    }

    const std::filesystem::path folder = root / "Atlas";
    std::filesystem::create_directories(folder);
    texture.SavePng(folder / (m_name + ".png"));
    std::ofstream json(folder / (m_name + ".json"), std::ios::binary);
    json << table.dump(1) << '\n';
    // A failed open leaves the stream in a failed state too, so this one test covers both opening
    // and writing.
    if (!json) {
        throw std::runtime_error("cannot write the sprite table of atlas " + m_name);
    }
}

} // namespace pictures
