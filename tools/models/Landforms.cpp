// The ground slab, the banks on both sides, the deep water and the water surface beside
// the banks, whose edge strips are what a runner off the ground goes into. Every landform's
// origin is the middle of its stretch at the ground's height (the water templates carry
// their depth in their children), so the layers place all of them at y 0.
#include "models/Course.h"
#include "models/CourseLook.h"
#include "models/CourseParts.h"

namespace models {
namespace {

using pictures::Colour;

// The stretch each landform covers along the course, and the ground's half width.
constexpr double GroundLength = 30.0;
constexpr double WaterLength = 60.0;
constexpr double HalfWidth = 8.0;
constexpr double BankWidth = 3.0;
// The Plane primitive is 10 units square.
constexpr double PlaneSize = 10.0;

// The ground's material is its own (named), white under the island's ground picture; the
// base template shows the tutorial island's picture until a theme puts on another.
const Colour GroundBase = Colour::Hex(0xffffff);

json GroundCenter() {
    json ground = Object("ground_center", {0, 0, 0}, {0, 0, 0},
                         {GroundLength / PlaneSize, 1.0, 2.0 * HalfWidth / PlaneSize});
    SetTag(ground, "Ground");
    json renderer = Renderer("Plane", GroundBase);
    renderer["Material"] = "ground";
    renderer["Texture"] = "Texture/Ground/ground_" + std::to_string(BaseIsland);
    AddComponent(ground, renderer);
    AddComponent(ground, BoxCollider({0, -0.5, 0}, {PlaneSize, 1.0, PlaneSize}, false));
    return ground;
}

// `side` +1 is the bank at +z (left, seen running towards +x), -1 the one at -z.
json GroundEdge(const std::string& name, double side, const CourseLook& look) {
    json bank = Object(name);
    SetTag(bank, "GroundEdge");
    const double middle = side * (HalfWidth + BankWidth / 2.0);
    AddComponent(bank, BoxCollider({0, -0.55, middle}, {GroundLength, 1.0, BankWidth}, false));
    AddChild(bank, Part("strip", "Box", look.Bank, {0, -0.55, middle}, {GroundLength, 1.0, BankWidth}));
    AddChild(bank, Part("edge", "Box", look.Bank.Shade(-0.2f), {0, -0.75, side * (HalfWidth + BankWidth)},
                        {GroundLength, 0.9, 1.2}, {side * 35.0, 0, 0}));
    AddChild(bank, Part("lip", "Box", look.Ground.Shade(0.15f), {0, -0.02, side * (HalfWidth + 0.15)},
                        {GroundLength, 0.1, 0.3}));
    return bank;
}

// The water's renderer sits on the first child, at the water's depth: the island's
// material goes on whichever renderer comes first in the tree.
json WaterBelow(const CourseLook& look) {
    json water = Object("water_below");
    SetTag(water, "WaterBelow");
    AddChild(water,
             Part("deep", "Plane", look.DeepWater, {0, -1.5, 0}, {WaterLength / PlaneSize, 1.0, 24.0}));
    return water;
}

json WaterAbove(const CourseLook& look) {
    json water = Object("water_above");
    SetTag(water, "Water");
    AddChild(water, Part("surface", "Plane", look.Water, {0, -0.6, 0}, {WaterLength / PlaneSize, 1.0, 8.0}));
    // Beside each bank, from the bank's edge out to 40, from under the surface up to the
    // height the runners run at: the water's edge, which a runner steered off the ground, a
    // crab or a body thrown off the course meets as it goes into the water.
    for (const double side : {1.0, -1.0}) {
        json strip = Object(side > 0 ? "left" : "right");
        SetTag(strip, "WaterEdge");
        AddComponent(strip, BoxCollider({0, -0.6, side * 25.5}, {WaterLength, 3.2, 29.0}, true));
        AddChild(water, std::move(strip));
    }
    return water;
}

} // namespace

void AddLandforms(Assets& out) {
    out.push_back({TemplatePath("Landforms", "ground_center"), GroundCenter()});
    const CourseLook base = CourseLookOf(BaseIsland);
    out.push_back({TemplatePath("Landforms", "water_below"), WaterBelow(base)});
    out.push_back({TemplatePath("Landforms", "water_above"), WaterAbove(base)});
    for (const auto& [id, side] : {std::pair{"ground_left", 1.0}, std::pair{"ground_right", -1.0}}) {
        out.push_back({TemplatePath("Landforms", id), GroundEdge(id, side, base)});
        for (int island = 0; island < IslandCount; ++island) {
            out.push_back({VariantPath("Landforms", id, island), GroundEdge(id, side, CourseLookOf(island))});
        }
    }
}

} // namespace models
