#include "hubscene/ScreenLists.h"

#include <string>

namespace hubscene {

namespace {

constexpr double CellWidth = 300.0;
constexpr double BadgeSide = 220.0;

json Sprite(const std::string& spriteName, double width, double height, int depth) {
    return {{"Type", "Sprite"},
            {"Atlas", "Atlas/Common"},
            {"SpriteName", spriteName},
            {"Size", {width, height}},
            {"Depth", depth}};
}

json IslandItem(int themeId) {
    json item = Object("Island" + std::to_string(themeId));
    AddComponent(item, {{"Type", "BoxCollider2D"}, {"Size", {CellWidth, BadgeSide}}});
    json& badge = AddChild(item, Object("Badge"));
    AddComponent(badge, Sprite(std::to_string(themeId), BadgeSide, BadgeSide, 12));
    json& selected = AddChild(item, Object("SelectedSprite"));
    AddComponent(selected, Sprite("frame_selected", BadgeSide + 36.0, BadgeSide + 36.0, 11));
    SetActive(selected, false);
    json& locked = AddChild(item, Object("LockedSprite", {70.0, -70.0, 0.0}));
    AddComponent(locked, Sprite("lock", 84.0, 84.0, 14));
    SetActive(locked, false);
    return item;
}

} // namespace

json ThemeSelectGrid() {
    json grid = Object("Grid");
    AddComponent(grid, {{"Type", "Grid"},
                        {"CellWidth", CellWidth},
                        {"CellHeight", BadgeSide},
                        {"Arrangement", "Horizontal"}});
    AddComponent(grid, {{"Type", "CenterOnChild"}, {"SpringStrength", 10}});
    for (int themeId = 0; themeId < IslandCount; ++themeId) {
        AddChild(grid, IslandItem(themeId));
    }
    return grid;
}

} // namespace hubscene
