// A themed island of the hub: its ground in the theme's palette, its landmarks, the rows of
// character slots, the vending machine and coin pile (but on the snowfield), its view
// target and the grey veil of cloud that covers it while it is locked.
#include "hubscene/HubParts.h"
#include "hubscene/Landmarks.h"
#include "pictures/ThemeLook.h"

#include <cmath>
#include <string>

namespace hubscene {
namespace {

// Partly transparent, so a locked island still shows dimly through it.
const Colour Fog = Colour::Hex(0x9aa6b2, 0.72f);
const Colour Puff = Colour::Hex(0xd5dbe1, 0.9f);
const Colour Gold = Colour::Hex(0xffc43d);
const Colour Steel = Colour::Hex(0xadb5bd);
const Colour Ink = pictures::Ink;

// Where the machine and the pile stand, on the island's right, beside the animals.
constexpr Vec MachinePlace{4.9, 0.0, -1.2};
// Clear of the slots' centres, which reach x 3.25 at most in a full shifted row.
constexpr Vec CoinPlace{4.6, 0.0, -3.5};

// Three stacked discs; a cylinder's y scale is half its height. The top spans -0.4 to 0, the shore
// -0.8 to -0.3 and juts out by 0.6, and the shallows float just above the sea. The shallows are 18
// wide, so islands 20 apart in a column do not touch.
json Ground(int theme) {
    const pictures::ThemeLook look = pictures::LookOfTheme(theme);
    json ground = Object("Ground");
    AddChild(ground, Part("top", "Cylinder", look.Ground, {0, -0.2, 0}, {IslandWidth, 0.2, IslandWidth}));
    AddChild(ground, Part("shore", "Cylinder", look.Ground.Shade(-0.3f), {0, -0.55, 0},
                          {IslandWidth + 1.2, 0.25, IslandWidth + 1.2}));
    AddChild(ground, Part("shallows", "Cylinder", Shallows, {0, -0.78, 0},
                          {IslandWidth + 4.0, 0.01, IslandWidth + 4.0}));
    return ground;
}

// Holds no visible part, only the id, a tap box and a camera target at body height. The box is
// moved slightly towards +x, the side of the snout.
json Slot(int characterId, Vec place) {
    json slot = Object("Character" + std::to_string(characterId), place, {0, SlotYaw, 0});
    AddComponent(slot, {{"Type", "EduCharacterTag"}, {"CharacterId", characterId}});
    AddComponent(slot, Tag("Character", characterId));
    AddComponent(slot, Box({0.1, 0.6, 0}, {1.3, 1.2, 1.0}));
    AddChild(slot, Object("CameraTarget", {0, 0.7, 0}));
    return slot;
}

// The front faces -z. The two LookLevel groups are children of their own, so that each can be
// shown or hidden without touching the cabinet.
json Machine(int theme) {
    const Colour body = pictures::LookOfTheme(theme).Accent;
    json machine = Object("VendingMachine", MachinePlace, {0, 20, 0});
    AddComponent(machine, {{"Type", "Animator"}, {"Controller", std::string(VendingController)}});
    AddComponent(machine, Box({0, 1.0, 0}, {1.4, 2.1, 1.0}));
    AddComponent(machine, Tag("VendingMachine", theme));
    json& cabinet = AddChild(machine, Object("cabinet"));
    AddChild(cabinet, Part("case", "Box", body, {0, 0.95, 0}, {1.1, 1.9, 0.75}));
    AddChild(cabinet, Part("glass", "Box", Colour::Hex(0xcaf0f8), {-0.12, 1.15, -0.38}, {0.7, 1.1, 0.04}));
    // The cans stand at z -0.41, a little in front of the glass at -0.38, or the opaque pane would
    // hide them. They sit at heights 0.8, 1.15 and 1.5, each darker than the one below.
    for (int row = 0; row < 3; ++row) {
        AddChild(cabinet, Part("can" + std::to_string(row), "Box", Colour::Hex(0xffd166).Shade(-0.12f * row),
                               {-0.12, 0.8 + 0.35 * row, -0.41}, {0.55, 0.14, 0.03}));
    }
    AddChild(cabinet, Part("buttons", "Box", Ink, {0.38, 1.25, -0.38}, {0.16, 0.5, 0.04}));
    AddChild(cabinet, Part("tray", "Box", Ink, {-0.12, 0.3, -0.38}, {0.7, 0.18, 0.04}));
    json& sign = AddChild(machine, Object("LookLevel2"));
    AddChild(sign, Part("board", "Box", Colour::Hex(0xffffff), {0, 2.15, 0}, {1.2, 0.4, 0.3}));
    AddChild(sign, Part("stripe", "Box", body.Shade(-0.25f), {0, 2.15, -0.16}, {0.9, 0.14, 0.02}));
    // The star's lower edge at 2.425 clears the sign board's top at 2.35, so both looks can show
    // together.
    json& crown = AddChild(machine, Object("LookLevel3"));
    AddChild(crown, Part("star", "Sphere", Gold, {0, 2.65, 0}, {0.45, 0.45, 0.18}));
    AddChild(crown, Part("ring", "Cylinder", Gold.WithAlpha(0.6f), {0, 0.03, 0}, {1.9, 0.02, 1.6}));
    // Config names this object by its path, VendingMachine/ViewTarget.
    AddChild(machine, Object("ViewTarget", {-0.4, 1.0, -0.6}));
    return machine;
}

// The heap, with its sparkle inside, is kept apart from the tray, so hiding the heap leaves an
// empty tray without a shine.
json CoinPile(int theme) {
    json coin = Object("Coin", CoinPlace);
    AddComponent(coin, {{"Type", "Animator"}, {"Controller", std::string(CoinController)}});
    AddComponent(coin, Box({0, 0.45, 0}, {1.4, 0.9, 1.4}));
    AddComponent(coin, Tag("CollectCoin", theme));
    AddChild(coin, Part("tray", "Cylinder", Colour::Hex(0x9c6644), {0, 0.05, 0}, {1.2, 0.05, 1.2}));
    json& heap = AddChild(coin, Object("heap"));
    // Layers lie 0.16 apart: four coins at 0.14, two at 0.3 and one on top at 0.46.
    const Vec coins[] = {{0, 0.14, 0},   {0.3, 0.14, 0.2}, {-0.3, 0.14, 0.15}, {0.1, 0.14, -0.3},
                         {0, 0.3, 0.05}, {0.15, 0.46, 0},  {-0.1, 0.3, -0.1}};
    for (std::size_t i = 0; i < std::size(coins); ++i) {
        AddChild(heap, Part("coin" + std::to_string(i), "Cylinder",
                            Gold.Shade(-0.08f * static_cast<float>(i % 2)), coins[i], {0.5, 0.05, 0.5},
                            {8.0 * static_cast<double>(i % 3), 0, 6.0 * static_cast<double>(i % 2)}));
    }
    json& sparkle = AddChild(heap, Object("sparkle", {0, 0.5, 0}, {-90, 0, 0}));
    AddComponent(sparkle, Glints(0.8, 0.8, 0.16, 6.0, 35.0));
    return coin;
}

// The locked look: a grey fog over the island, clouds around it and a padlock above.
json Veil() {
    json veil = Object("Veil");
    AddChild(veil, Part("fog", "Sphere", Fog, {0, 0.4, 0}, {IslandWidth + 2.0, 14.0, IslandWidth + 2.0}));
    for (int i = 0; i < 5; ++i) {
        // Five clouds, 72 degrees apart, start at 0.6 radians so that none sits exactly on an
        // axis. Their heights run 5.0, 5.6, 6.2, 5.0, 5.6.
        const double angle = 0.6 + static_cast<double>(i) * 6.2832 / 5.0;
        const double r = 5.6;
        AddChild(veil, Part("cloud" + std::to_string(i), "Sphere", Puff,
                            {r * std::cos(angle), 5.0 + 0.6 * (i % 3), r * std::sin(angle)},
                            {3.6 - 0.4 * (i % 2), 1.8, 2.8}));
    }
    json& lock = AddChild(veil, Object("lock", LockPlace));
    AddChild(lock, Part("body", "Box", Gold, {0, 0, 0}, {1.3, 1.1, 0.5}));
    AddChild(lock, Part("keyhole", "Box", Ink, {0, -0.05, -0.26}, {0.18, 0.4, 0.02}));
    // The shackle's legs start at 0.45, inside the body, whose top is at 0.55, and end at 1.15,
    // where the bar lies across them.
    AddChild(lock, Part("left", "Cylinder", Steel, {-0.42, 0.8, 0}, {0.16, 0.35, 0.16}));
    AddChild(lock, Part("right", "Cylinder", Steel, {0.42, 0.8, 0}, {0.16, 0.35, 0.16}));
    AddChild(lock, Part("top", "Cylinder", Steel, {0, 1.15, 0}, {0.16, 0.5, 0.16}, {0, 0, 90}));
    return veil;
}

} // namespace

// A count of 0 gives an empty list. Seven slots give a front row at x -3.25, -1.75, -0.25, 1.25,
// 2.75 and z -5, then two at x -0.5 and 1.0 and z -3.5.
std::vector<Vec> SlotPlaces(int count) {
    std::vector<Vec> places;
    for (int first = 0; first < count; first += SlotsPerRow) {
        const int inRow = std::min(SlotsPerRow, count - first);
        const double row = static_cast<double>(first / SlotsPerRow);
        for (int i = 0; i < inRow; ++i) {
            // Dividing by 2.0 keeps the half for even rows: two slots sit at -0.75 and 0.75. The
            // -0.25 below splits the shift evenly, so rows lie 0.25 to either side of the centre.
            const double x = (static_cast<double>(i) - (inRow - 1) / 2.0) * SlotSpacing;
            // Every other row is shifted by a third of a place, so rows behind peek through.
            places.push_back(
                {x + (first / SlotsPerRow % 2 == 1 ? 0.5 : 0.0) - 0.25, 0.0, FrontRowZ + row * SlotSpacing});
        }
    }
    return places;
}

// `theme` indexes the name and position tables directly, so it has to be 0 to 7. The children's
// names are part of the paths in the driver's setup.
json BuildIsland(int theme, const std::vector<int>& characters) {
    json island = Object(IslandNames[static_cast<std::size_t>(theme)],
                         IslandPositions[static_cast<std::size_t>(theme)]);
    AddComponent(island, {{"Type", "Animator"}, {"Controller", std::string(IslandController)}});
    AddDiscColliders(island, IslandWidth);
    AddComponent(island, Tag("Island", theme));
    AddChild(island, Ground(theme));
    AddChild(island, BuildLandmarks(theme));
    // This reference points into the island's child array, which may move when another child is
    // added. The slots are therefore all filled in before the next AddChild on the island.
    json& parent = AddChild(island, Object("Characters"));
    const std::vector<Vec> places = SlotPlaces(static_cast<int>(characters.size()));
    for (std::size_t i = 0; i < characters.size(); ++i) {
        AddChild(parent, Slot(characters[i], places[i]));
    }
    AddChild(island, Object("ViewTarget", {0, 0.5, -1.0}));
    // The same condition decides HasVendingMachine and the fallback view target in Config; all
    // three have to agree.
    if (theme != IslandWithoutMachine) {
        AddChild(island, Machine(theme));
        AddChild(island, CoinPile(theme));
    }
    AddChild(island, Veil());
    return island;
}

} // namespace hubscene
