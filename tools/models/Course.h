// The course's pooled templates: ground, water, scenery, hazards, items and effects, with
// their per-island variants, the themed rock folders and the small animator controllers
// they name. The model writer saves every entry; the tests build each one in a world.
#pragma once

#include "models/Node.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace models {

// One generated asset: its path under the generated root (without ".json") and its tree.
struct Asset {
    std::string Path;
    json Tree;
};
using Assets = std::vector<Asset>;

inline constexpr int IslandCount = 8;
// The island whose look the base templates carry (the tutorial island).
inline constexpr int BaseIsland = 1;

// The rock folders under "Prefab/Obstacle/rock/", each with all four rocks.
inline constexpr std::array<std::string_view, 8> RockFolders = {
    "bingchuan_xuedi_rock", "normal_rock",  "haibian_rock", "huoshan_rock",
    "candy_rock",           "shenhua_rock", "haidi_rock",   "xuexiao_rock"};
inline constexpr std::array<std::string_view, 4> RockIds = {"rockS", "rockM", "rockL", "rockX"};

// The controllers the templates' animators name.
inline constexpr std::string_view HazardController = "Animators/Course/Hazard";
inline constexpr std::string_view MeteorController = "Animators/Course/Meteor";
inline constexpr std::string_view ChomperController = "Animators/Course/Chomper";
inline constexpr std::string_view CrabController = "Animators/Course/Crab";
inline constexpr std::string_view CrabWalkController = "Animators/Course/CrabWalk";
inline constexpr std::string_view TombController = "Animators/Course/Tomb";
inline constexpr std::string_view BulletController = "Animators/Course/Bullet";
inline constexpr std::string_view ItemUfoController = "Animators/Course/ItemUfo";
inline constexpr std::string_view DecorateUfoController = "Animators/Course/DecorateUfo";
inline constexpr std::string_view SpinController = "Animators/Course/Spin";
inline constexpr std::string_view CoinSpinController = "Animators/Course/CoinSpin";
inline constexpr std::string_view BullRunController = "Animators/Course/BullRun";
inline constexpr std::string_view BullFlyController = "Animators/Course/BullFly";

// "Prefab/<folder>/<id>", and "<id>_<island>" for a variant.
std::string TemplatePath(std::string_view folder, std::string_view id);
std::string VariantPath(std::string_view folder, std::string_view id, int island);

void AddLandforms(Assets& out);
void AddScenery(Assets& out);
void AddHazards(Assets& out);
void AddItems(Assets& out);
void AddEffects(Assets& out);
void AddControllers(Assets& out);

// Everything above, in that order.
Assets BuildCourseAssets();

} // namespace models
