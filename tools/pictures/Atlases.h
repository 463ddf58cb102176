// The game's atlases. Common: the sliced panels, buttons and bars, the symbols, the
// head icons "000" to "074", the island icons "0" to "7" (also the head of a character
// not yet found on that island) and the blank areas the screens copy cached pictures
// into. Share: the poster's character area "000". Party: the sponsor icons. Loading:
// the splash and loading screen art and the tutorial hand; the splash letters the game's
// name in `fontFile`.
#pragma once

#include <filesystem>

namespace pictures {

void WriteCommonAtlas(const std::filesystem::path& root);
void WriteShareAtlas(const std::filesystem::path& root);
void WritePartyAtlas(const std::filesystem::path& root);
void WriteLoadingAtlas(const std::filesystem::path& root, const std::filesystem::path& fontFile);

} // namespace pictures
