// The builders of the hub scene's parts: the themed islands with their landmarks, veil,
// vending machine and coin pile; the party island; the animator controllers they name.
// HubScene.cpp puts them together with the driver, the camera, the logo and the sea.
#pragma once

#include "hubscene/HubLayout.h"

#include <string_view>

namespace hubscene {

// The controllers' asset paths.
inline constexpr std::string_view IslandController = "Animators/Hub/Island";
inline constexpr std::string_view VendingController = "Animators/Hub/VendingMachine";
inline constexpr std::string_view CoinController = "Animators/Hub/CoinPile";
inline constexpr std::string_view PartyRaceController = "Animators/Hub/PartyRace";
inline constexpr std::string_view MarkerController = "Animators/Hub/SelectMarker";

// Who finishes where in the race won by start order w: FinishOrder[w][place] = start order.
inline constexpr int FinishOrder[3][3] = {{0, 2, 1}, {1, 0, 2}, {2, 1, 0}};

// Where the veil's padlock hangs over a locked island, in front of its tallest landmarks.
inline constexpr Vec LockPlace{0.0, 6.0, -3.6};

json Key(double time, Vec value);
json Key(double time, bool value);
json Curve(const std::string& path, const std::string& property, json keys);
json Tag(const std::string& type, int id);
json Box(Vec center, Vec size);
// A loop of golden glints rising from an object (the coin heap's shine, the marker's sparkle).
json Glints(double lifetime, double speed, double size, double rate, double angle);
// Three boxes that together cover a round island of `diameter` (0.6 deep, top at y 0) and
// reach no further than its shore, so that taps near a neighbour meet the neighbour.
void AddDiscColliders(json& object, double diameter);

// Island `theme` holding a slot for each of `characters` (ids), in rows.
json BuildIsland(int theme, const std::vector<int>& characters);
json BuildPartyIsland();

json BuildIslandController();
json BuildVendingController();
json BuildCoinController();
json BuildPartyRaceController();
json BuildMarkerController();

} // namespace hubscene
