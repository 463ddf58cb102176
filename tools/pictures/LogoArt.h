// The game's logo over the hub's start island: the name on a rounded ribbon with three
// animals peeking over it, one picture in simplified Chinese and one for the other
// languages (Texture/Logo/logo_zh.png, logo_en.png), lettered in the game's font.
#pragma once

#include <filesystem>

namespace pictures {

// The game's name as the logos letter it: in simplified Chinese, and in every other language.
inline constexpr const char* GameNameChinese = "跟屁虫";
inline constexpr const char* GameName = "Tagalong";

inline constexpr int LogoWidth = 512;
inline constexpr int LogoHeight = 256;

// `fontFile` is the game's CJK font (it covers Latin too).
void WriteLogos(const std::filesystem::path& root, const std::filesystem::path& fontFile);

} // namespace pictures
