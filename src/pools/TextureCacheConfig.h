// The texture cache's record in the start-up scene (TextureCache.CacheConfig): the
// folder and the picture count of each cached group. Read when the scene loads; the
// cache reads its groups from it at start-up.
#pragma once

#include <string>

namespace engine {
class FieldReader;
}

struct TextureCacheConfig {
    // Folders of packaged pictures, named "<folder>/<index>".
    std::string ThemeFornoticePath;
    std::string CharacterPath;
    std::string VendingPath;
    std::string AbilityPath;
    std::string SharePath;
    std::string PosterPath;
    std::string PosterViewPath;
    std::string ThemePath;

    // Pictures in the folder of the same position.
    int ThemeFornoticeNum = 0;
    int CharacterNum = 0;
    int VendingNum = 0;
    int AbilityNum = 0;
    int ShareNum = 0;
    int PosterNum = 0;
    int PosterViewNum = 0;
    int ThemePathNum = 0;

    // The file and field the record came from, for log lines about its pictures.
    std::string Source;

    // Every group loaded at start-up needs at least one picture; a count below one stops
    // start-up with a ContentError naming the field (an empty group would never finish).
    void Load(const engine::FieldReader& fields);
};
