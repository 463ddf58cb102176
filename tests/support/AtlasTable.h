// The atlases and cached pictures the build draws into the generated folder, read back
// for content checks: a screen test can ask whether the sprites its layout names exist.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
}

struct AtlasSprite {
    std::string Name;
    int X = 0; // from the left edge
    int Y = 0; // from the top edge
    int Width = 0;
    int Height = 0;
    std::array<int, 4> Border{}; // left, bottom, right, top
};

struct AtlasTable {
    std::string Texture;
    int Width = 0;
    int Height = 0;
    std::vector<AtlasSprite> Sprites;

    // The sprite of that name, or null.
    const AtlasSprite* Find(std::string_view name) const;
};

// The folder the build writes pictures to.
std::filesystem::path GeneratedDir();
// Atlas/<name>.json under `root`; throws std::runtime_error naming the file and field
// when the table is missing or malformed.
AtlasTable ReadAtlasTable(const std::filesystem::path& root, std::string_view name);
// The picture at a path under `root`, or null when it cannot be read.
std::shared_ptr<engine::Texture> ReadPicture(const std::filesystem::path& root,
                                             std::string_view relativePath);
