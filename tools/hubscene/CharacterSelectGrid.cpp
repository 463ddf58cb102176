#include "hubscene/ScreenLists.h"

#include <string>

namespace hubscene {

namespace {

constexpr double CellWidth = 220.0;
constexpr double HeadSide = 150.0;
constexpr double SelectedHeadSide = 190.0;

json Sprite(const std::string& spriteName, double width, double height, int depth) {
    return {{"Type", "Sprite"},
            {"Atlas", "Atlas/Common"},
            {"SpriteName", spriteName},
            {"Size", {width, height}},
            {"Depth", depth}};
}

// Children in the order the list reads them: head, unlocked decoration (its child 0 the
// level label), lock decoration, selection frame, selected head.
json CharacterItem(int position) {
    json item = Object("Character" + std::to_string(position));
    AddComponent(item, {{"Type", "BoxCollider2D"}, {"Size", {CellWidth, SelectedHeadSide}}});
    json& head = AddChild(item, Object("Head"));
    AddComponent(head, Sprite("000", HeadSide, HeadSide, 12));
    json& unlocked = AddChild(item, Object("Unlocked", {0.0, -110.0, 0.0}));
    json& level = AddChild(unlocked, Object("LevelLabel"));
    AddComponent(level, {{"Type", "Label"},
                         {"Size", {180, 48}},
                         {"Depth", 14},
                         {"FontSize", 38},
                         {"Alignment", "Center"},
                         {"VerticalAlignment", "Middle"},
                         {"Overflow", "Shrink"},
                         {"Color", {1, 1, 1, 1}}});
    AddComponent(level, {{"Type", "AutoCreateDynamicLabel"},
                         {"Config",
                          {{"StaticLabelTextKeyArray", {"Level", "Null"}},
                           {"DynamicLabelTextTypeArray", {"intText"}},
                           {"CacheLength", 4}}}});
    json& locked = AddChild(item, Object("Locked", {0.0, -110.0, 0.0}));
    AddComponent(locked, Sprite("lock", 56.0, 56.0, 14));
    SetActive(locked, false);
    json& frame = AddChild(item, Object("SelectedFrame"));
    AddComponent(frame, Sprite("frame_selected", SelectedHeadSide + 30.0, SelectedHeadSide + 30.0, 11));
    SetActive(frame, false);
    json& selectedHead = AddChild(item, Object("SelectedHead"));
    AddComponent(selectedHead, Sprite("000", SelectedHeadSide, SelectedHeadSide, 13));
    SetActive(selectedHead, false);
    return item;
}

} // namespace

json CharacterSelectGrid(const json& characters) {
    json grid = Object("Grid");
    AddComponent(grid, {{"Type", "Grid"},
                        {"CellWidth", CellWidth},
                        {"CellHeight", SelectedHeadSide},
                        {"Arrangement", "Horizontal"}});
    AddComponent(grid, {{"Type", "CenterOnChild"}, {"SpringStrength", 10}});
    const int positions = static_cast<int>(characters.at("CharacterTypeList").size());
    for (int position = 0; position < positions; ++position) {
        AddChild(grid, CharacterItem(position));
    }
    return grid;
}

} // namespace hubscene
