// The rows of the hub screen's two lists, too many to lay out by hand: one card per island
// for the island list and one head per character type for the character list. Each is a
// prefab the start-up scene's layout places under its list ("Prefab" nodes).
#pragma once

#include "hubscene/HubLayout.h"

#include <string>

namespace hubscene {

inline constexpr const char* ThemeSelectGridPath = "Prefab/UI/ThemeSelectGrid";
inline constexpr const char* CharacterSelectGridPath = "Prefab/UI/CharacterSelectGrid";

// A sprite of the common atlas, `width` by `height` at depth `depth`.
inline json Sprite(const std::string& spriteName, double width, double height, int depth) {
    return {{"Type", "Sprite"},
            {"Atlas", "Atlas/Common"},
            {"SpriteName", spriteName},
            {"Size", {width, height}},
            {"Depth", depth}};
}

// The same, its borders kept and its middle stretched.
inline json Sliced(const std::string& spriteName, double width, double height, int depth) {
    json sprite = Sprite(spriteName, width, height, depth);
    sprite["SpriteType"] = "Sliced";
    return sprite;
}

// The island list's content: item i is island i, with "SelectedSprite" and "LockedSprite".
json ThemeSelectGrid();
// The character list's content: one item per display position of the character types.
json CharacterSelectGrid(const json& characters);

} // namespace hubscene
