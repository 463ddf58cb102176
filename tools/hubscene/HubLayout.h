// Where the hub's things stand and what they are called: the eight islands in two columns
// around the party island (seen from the south, +z up the screen), the rows of character
// slots on an island, and the hub's own palette. The hub's builders read it here.
#pragma once

#include "models/Node.h"
#include "pictures/Colour.h"

#include <array>
#include <string>
#include <vector>

namespace hubscene {

using models::AddChild;
using models::AddComponent;
using models::json;
using models::Object;
using models::Part;
using models::SetActive;
using models::Vec;
using pictures::Colour;

// The hub's world is spread by this much, so that a swipe, which pans 3.3 screen pixels per
// world unit, keeps up with the finger on a phone rather than flinging the hub away.
inline constexpr double HubScale = 6.0;

inline constexpr int IslandCount = 8;
inline constexpr int PartyIslandId = 9;
// The island whose vending machine stands in the snow: no machine there.
inline constexpr int IslandWithoutMachine = 7;

// Island objects by theme: city, farm, forest, junkyard, beach, desert, canyon, snowfield.
inline const std::array<std::string, IslandCount> IslandNames = {
    "IslandCity",  "IslandFarm",   "IslandForest", "IslandJunkyard",
    "IslandBeach", "IslandDesert", "IslandCanyon", "IslandSnow"};

// Left column from the south: farm, city, forest, snow; right: beach, desert, canyon, junkyard.
inline const std::array<Vec, IslandCount> IslandPositions = {{
    {-12.5, 0.0, -10.0},
    {-12.5, 0.0, -30.0},
    {-12.5, 0.0, 10.0},
    {12.5, 0.0, 30.0},
    {12.5, 0.0, -30.0},
    {12.5, 0.0, -10.0},
    {12.5, 0.0, 10.0},
    {-12.5, 0.0, 30.0},
}};
inline constexpr Vec PartyPosition{0.0, 0.0, 0.0};

// An island's ground is a disc this wide; its slots stand in rows at the front (south).
inline constexpr double IslandWidth = 14.0;
inline constexpr int SlotsPerRow = 5;
inline constexpr double SlotSpacing = 1.5;
inline constexpr double FrontRowZ = -5.0;
// The animals look at the camera, turned a little to the right (their snout is +x).
inline constexpr double SlotYaw = 60.0;

inline const Colour Sky = Colour::Hex(0x8fd3f4);
inline const Colour SeaBlue = Colour::Hex(0x2687c9);
inline const Colour Shallows = Colour::Hex(0x7fd6ee, 0.7f);

// The local places of `count` slots: rows of five from the front, each row centred.
std::vector<Vec> SlotPlaces(int count);

} // namespace hubscene
