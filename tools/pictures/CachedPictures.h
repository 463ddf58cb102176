// The pictures the game caches at start-up and copies into reserved atlas areas, one
// folder per kind under TextureCache/, numbered from 0 (TextureCache/Character/7.png).
// The reserved areas of the atlases take their sizes from here.
#pragma once

#include <filesystem>
#include <string_view>

namespace pictures {

struct CachedKind {
    std::string_view Folder;
    int Count;
    int Width;
    int Height;
};

// One per island: the run's ability icon while a found character waits to be caught.
inline constexpr CachedKind ThemePictures{"TextureCache/Theme", 8, 128, 128};
// One per island: the preview of a locked island.
inline constexpr CachedKind ThemeForenoticePictures{"TextureCache/ThemeFornotice", 8, 512, 256};
// One per character type.
inline constexpr CachedKind CharacterPictures{"TextureCache/Character", 75, 256, 256};
// Three per island, one per machine level: number level + island x 3 - 1.
inline constexpr CachedKind VendingPictures{"TextureCache/Vending", 24, 192, 192};
// One per ability (buff type - 1, for buff types 1 to 9).
inline constexpr CachedKind AbilityPictures{"TextureCache/Ability", 9, 128, 128};
// 0 the share code, 1 the logo, 2 the logo for simplified Chinese.
inline constexpr CachedKind SharePictures{"TextureCache/Share", 3, 512, 256};
inline constexpr CachedKind PosterPictures{"TextureCache/Poster", 5, 512, 1024};
inline constexpr CachedKind PosterViewPictures{"TextureCache/PosterView", 5, 256, 512};

void WriteCachedPictures(const std::filesystem::path& root);

} // namespace pictures
