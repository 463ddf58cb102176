// The rows of the hub screen's two lists, too many to lay out by hand: one card per island
// for the island list and one head per character type for the character list. Each is a
// prefab the start-up scene's layout places under its list ("Prefab" nodes).
#pragma once

#include "hubscene/HubLayout.h"

namespace hubscene {

inline constexpr const char* ThemeSelectGridPath = "Prefab/UI/ThemeSelectGrid";
inline constexpr const char* CharacterSelectGridPath = "Prefab/UI/CharacterSelectGrid";

// The island list's content: item i is island i, with "SelectedSprite" and "LockedSprite".
json ThemeSelectGrid();
// The character list's content: one item per display position of the character types.
json CharacterSelectGrid(const json& characters);

} // namespace hubscene
