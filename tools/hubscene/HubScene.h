// The whole hub scene ("Scenes/EduScene") and the controllers it names, built from the
// characters of the character configuration: the driver and its setup, the eight islands
// and the party island, the camera rig and its view targets, the sea, sky, light and fog,
// the logo and the selection marker; and the hub screen's two long lists. The hub writer
// saves every entry.
#pragma once

#include "hubscene/HubLayout.h"
#include "models/Course.h"

namespace hubscene {

inline constexpr const char* ScenePath = "Scenes/EduScene";
// The logo pictures the picture writer draws: the game's name in simplified Chinese and in
// the other languages.
inline constexpr const char* LogoChinese = "Texture/Logo/logo_zh";
inline constexpr const char* LogoOther = "Texture/Logo/logo_en";

// `characters` is the parsed "DataConfig/Character Data Config".
models::Assets BuildHubAssets(const json& characters);

} // namespace hubscene
