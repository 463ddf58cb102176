#include "hubscene/ScreenLists.h"

#include <string>

namespace hubscene {

namespace {

// About four badges show across the list at a time, the centred one in its golden frame.
constexpr double CellWidth = 240.0;
constexpr double BadgeSide = 176.0;
constexpr double FrameSide = 216.0;
constexpr double LockSide = 72.0;
constexpr double LockOffset = 62.0;

json IslandItem(int themeId) {
    // Placed where the grid lays it out, so that the list can centre an item before the
    // grid has run once.
    json item = Object("Island" + std::to_string(themeId), {CellWidth * themeId, 0.0, 0.0});
    AddComponent(item, {{"Type", "BoxCollider2D"}, {"Size", {CellWidth, FrameSide}}});
    json& badge = AddChild(item, Object("Badge"));
    AddComponent(badge, Sprite(std::to_string(themeId), BadgeSide, BadgeSide, 12));
    json& selected = AddChild(item, Object("SelectedSprite"));
    AddComponent(selected, Sliced("frame_selected", FrameSide, FrameSide, 13));
    SetActive(selected, false);
    // A padlock on a dark disc at the badge's lower right.
    json& locked = AddChild(item, Object("LockedSprite", {LockOffset, -LockOffset, 0.0}));
    AddComponent(locked, Sprite("lock", LockSide, LockSide, 15));
    SetActive(locked, false);
    json& disc = AddChild(locked, Object("Disc"));
    json discSprite = Sprite("circle", LockSide + 22.0, LockSide + 22.0, 14);
    discSprite["Color"] = {0.17, 0.18, 0.26, 0.9};
    AddComponent(disc, discSprite);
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
