/*
 * Builds, as scene JSON, a grid object with one cell for each entry of the character type list.
 * Only the length of that list is read, so the cells are alike except for the position in their
 * names. A cell holds all its looks at once and starts unlocked and unselected, with the other
 * looks inactive. Child order serves the code that reads the cells, while the depth numbers decide
 * what covers what, so a change to one does not stand in for the other.
 */
#include "hubscene/ScreenLists.h"

#include <string>

namespace hubscene {

namespace {

constexpr double CellWidth = 200.0;
constexpr double CellHeight = 250.0;
constexpr double CardSide = 172.0;
constexpr double HeadSide = 136.0;
constexpr double SelectedHeadSide = 168.0;
// Two units wider than the cell on each side, so the frame reaches slightly into its neighbours.
constexpr double FrameSide = 204.0;
// The heads sit above the middle of the cell, the level pill below them.
constexpr double HeadY = 22.0;
// The card spans -64 to 108 and the pill, 52 high, spans -118 to -66, which keeps it just clear of
// the card and inside the cell's -125.
constexpr double BadgeY = -92.0;

// Children in the order the list reads them: head, unlocked decoration (its child 0 the
// level label), lock decoration, selection frame, selected head; then the card behind them.
json CharacterItem(int position) {
    json item = Object("Character" + std::to_string(position));
    AddComponent(item, {{"Type", "BoxCollider2D"}, {"Size", {CellWidth, CellHeight}}});
    // Each returned reference is finished with before the next child is added to the item, since a
    // growing JSON array can move its elements.
    json& head = AddChild(item, Object("Head", {0.0, HeadY, 0.0}));
    AddComponent(head, Sprite("000", HeadSide, HeadSide, 13));
    json& unlocked = AddChild(item, Object("Unlocked", {0.0, BadgeY, 0.0}));
    AddComponent(unlocked, Sliced("pill", 150.0, 52.0, 14));
    json& level = AddChild(unlocked, Object("LevelLabel"));
    AddComponent(level, {{"Type", "Label"},
                         {"Size", {136, 46}},
                         {"Depth", 15},
                         {"FontSize", 36},
                         {"Alignment", "Center"},
                         {"VerticalAlignment", "Middle"},
                         {"Overflow", "Shrink"},
                         {"Color", {1, 1, 1, 1}}});
    AddComponent(level, {{"Type", "AutoCreateDynamicLabel"},
                         {"Config",
                          {{"StaticLabelTextKeyArray", {"Level", "Null"}},
                           {"DynamicLabelTextTypeArray", {"intText"}},
                           {"CacheLength", 4}}}});
    json& locked = AddChild(item, Object("Locked", {0.0, BadgeY, 0.0}));
    AddComponent(locked, Sprite("lock", 60.0, 60.0, 14));
    SetActive(locked, false);
    json& frame = AddChild(item, Object("SelectedFrame", {0.0, HeadY, 0.0}));
    AddComponent(frame, Sliced("frame_selected", FrameSide, FrameSide, 12));
    SetActive(frame, false);
    json& selectedHead = AddChild(item, Object("SelectedHead", {0.0, HeadY + 4.0, 0.0}));
    AddComponent(selectedHead, Sprite("000", SelectedHeadSide, SelectedHeadSide, 13));
    SetActive(selectedHead, false);
    json& card = AddChild(item, Object("Card", {0.0, HeadY, 0.0}));
    // Last among the children but lowest in depth: card 11, frame 12, heads 13, pill and lock 14,
    // level text 15.
    AddComponent(card, Sliced("panel_bg", CardSide, CardSide, 11));
    return item;
}

} // namespace

json CharacterSelectGrid(const json& characters) {
    json grid = Object("Grid");
    AddComponent(grid, {{"Type", "Grid"},
                        {"CellWidth", CellWidth},
                        {"CellHeight", CellHeight},
                        {"Arrangement", "Horizontal"}});
    AddComponent(grid, {{"Type", "CenterOnChild"}, {"SpringStrength", 10}});
    // A missing list throws here; an empty one gives a grid without cells.
    const int positions = static_cast<int>(characters.at("CharacterTypeList").size());
    for (int position = 0; position < positions; ++position) {
        AddChild(grid, CharacterItem(position));
    }
    return grid;
}

} // namespace hubscene
