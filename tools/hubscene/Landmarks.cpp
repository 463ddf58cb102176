// What tells the islands apart at a glance: each theme's landmarks from primitives, at the
// back (north) of its island and on its left, leaving the front rows to the animals.
#include "hubscene/Landmarks.h"

#include "models/CourseLook.h"

#include <cmath>
#include <string>

namespace hubscene {
namespace {

const Colour Window = Colour::Hex(0xfff3b0);
const Colour Road = Colour::Hex(0x2f3338);
const Colour Paint = Colour::Hex(0xf8f9fa);
const Colour Wood = Colour::Hex(0x8d5524);
const Colour Tyre = Colour::Hex(0x2b2d42);
const Colour Snow = Colour::Hex(0xf8fbff);

// A tree of the island's kind, scaled down to stand beside the animals.
void Tree(json& parent, int theme, Vec at, double scale, int variant) {
    // The number is the count of children already there, so no two trees of an island share a
    // name, though numbers skip: the city's first tree follows eleven other parts and is tree11.
    // The variant also turns the tree by 45 degrees a step.
    json& tree = AddChild(parent, Object("tree" + std::to_string(parent["Children"].size()), at,
                                         {0, 45.0 * variant, 0}, {scale, scale, scale}));
    models::AddTreeParts(tree, models::CourseLookOf(theme), variant);
}

// `at` is the foot of the tower, so the block is raised by half its height. The windows are on the
// south face only, the one the camera sees.
void Tower(json& parent, const std::string& name, Vec at, double height, const Colour& colour) {
    json& tower = AddChild(parent, Object(name, at));
    AddChild(tower, Part("block", "Box", colour, {0, height / 2, 0}, {1.8, height, 1.8}));
    AddChild(tower, Part("roof", "Box", colour.Shade(-0.3f), {0, height + 0.1, 0}, {1.9, 0.2, 1.9}));
    // A strip's upper edge is at 0.975 + 1.1 * floor, so this test keeps it below the roof. A
    // height of 4.4 gets four strips, as 3 * 1.1 + 1.0 = 4.3 still fits; 2.8 gets two.
    for (int floor = 0; floor * 1.1 + 1.0 < height; ++floor) {
        AddChild(tower, Part("windows" + std::to_string(floor), "Box", Window, {0, 0.8 + floor * 1.1, -0.91},
                             {1.4, 0.35, 0.04}));
    }
}

// The towers stand behind the road, their heights mixed to give a skyline.
void City(json& marks) {
    Tower(marks, "towerA", {-4.2, 0, 3.0}, 4.4, Colour::Hex(0x5c7aa6));
    Tower(marks, "towerB", {-2.0, 0, 4.4}, 6.2, Colour::Hex(0x4d908e));
    Tower(marks, "towerC", {0.3, 0, 4.8}, 3.4, Colour::Hex(0xe0c097));
    Tower(marks, "towerD", {2.5, 0, 4.2}, 5.3, Colour::Hex(0x577590));
    Tower(marks, "towerE", {4.4, 0, 2.6}, 2.8, Colour::Hex(0xf07167));
    // The road's top is at 0.04, where the dashes begin, so the paint lies on the asphalt and does
    // not flicker in it. The dashes run from x -4 to 4 in steps of 2.
    AddChild(marks, Part("road", "Box", Road, {0, 0.02, 1.1}, {12.0, 0.04, 1.1}));
    for (int i = 0; i < 5; ++i) {
        AddChild(marks, Part("dash" + std::to_string(i), "Box", Paint, {-4.0 + 2.0 * i, 0.05, 1.1},
                             {0.8, 0.02, 0.12}));
    }
    Tree(marks, 0, {-5.8, 0, -0.6}, 0.35, 0);
    Tree(marks, 0, {5.9, 0, 1.2}, 0.35, 1);
}

void Farm(json& marks) {
    // An object of its own, so the 15 degree turn carries walls, roof and door together.
    json& barn = AddChild(marks, Object("barn", {-3.2, 0, 3.8}, {0, 15, 0}));
    AddChild(barn, Part("walls", "Box", Colour::Hex(0xd62828), {0, 1.1, 0}, {3.0, 2.2, 2.4}));
    // The two slopes mirror each other: each rises 35 degrees from the wall's edge at 1.5 and
    // meets the other at the ridge over x 0.
    AddChild(barn,
             Part("roofL", "Box", Colour::Hex(0x6a040f), {-0.72, 2.55, 0}, {1.9, 0.16, 2.6}, {0, 0, 35}));
    AddChild(barn,
             Part("roofR", "Box", Colour::Hex(0x6a040f), {0.72, 2.55, 0}, {1.9, 0.16, 2.6}, {0, 0, -35}));
    AddChild(barn, Part("gable", "Box", Colour::Hex(0xd62828), {0, 2.45, 0}, {1.3, 0.6, 2.3}, {0, 0, 45}));
    // Each layer comes a little further forward than the one behind: the wall ends at z -1.2, the
    // door is centred at -1.21 and the brace at -1.24.
    AddChild(barn, Part("door", "Box", Paint, {0, 0.75, -1.21}, {1.1, 1.5, 0.04}));
    AddChild(barn,
             Part("brace", "Box", Colour::Hex(0xd62828), {0, 0.75, -1.24}, {1.6, 0.14, 0.04}, {0, 0, 50}));
    json& silo = AddChild(marks, Object("silo", {-0.7, 0, 4.9}));
    AddChild(silo, Part("tank", "Cylinder", Colour::Hex(0xced4da), {0, 1.7, 0}, {1.3, 1.7, 1.3}));
    // Centred on the tank's top at 3.4, so the lower half is hidden inside and the upper half
    // forms the roof.
    AddChild(silo, Part("dome", "Sphere", Colour::Hex(0xadb5bd), {0, 3.4, 0}, {1.3, 0.9, 1.3}));
    // Strips 0.75 deep at steps of 0.95 leave 0.2 of ground between the crops.
    for (int row = 0; row < 4; ++row) {
        const Colour crop = row % 2 == 0 ? Colour::Hex(0xf4d35e) : Colour::Hex(0x55a630);
        AddChild(marks, Part("field" + std::to_string(row), "Box", crop, {2.9, 0.06, 2.2 + 0.95 * row},
                             {3.6, 0.12, 0.75}));
    }
    // The posts run from x -5.6 to -2.1. The rail below, centred at -3.85 and 3.6 long, just
    // covers them, so its numbers have to follow any change in the posts.
    for (int post = 0; post < 6; ++post) {
        AddChild(marks, Part("fence" + std::to_string(post), "Box", Paint, {-5.6 + 0.7 * post, 0.3, 1.6},
                             {0.1, 0.6, 0.1}));
    }
    AddChild(marks, Part("rail", "Box", Paint, {-3.85, 0.45, 1.6}, {3.6, 0.08, 0.06}));
    Tree(marks, 1, {-5.7, 0, -1.2}, 0.35, 0);
    Tree(marks, 1, {5.2, 0, 5.0 - 1.8}, 0.3, 1);
}

void Forest(json& marks) {
    const Vec pines[] = {{-5.2, 0, 1.6}, {-3.6, 0, 4.0}, {-1.4, 0, 5.3},  {0.9, 0, 3.9},
                         {2.9, 0, 5.4},  {4.7, 0, 3.4},  {-5.8, 0, -1.6}, {-2.2, 0, 2.2}};
    // Sizes repeat every three trees and variants every four, so a pair comes back only after
    // twelve and the eight pines all differ.
    for (std::size_t i = 0; i < std::size(pines); ++i) {
        Tree(marks, 2, pines[i], 0.45 + 0.08 * static_cast<double>(i % 3), static_cast<int>(i % 4));
    }
    // The roll of 90 lays the cylinder down, and the height 0.3 is half its thickness, so it rests
    // on the ground. The pale cut sits at 1.2, the wood's half length, which is its end.
    json& log = AddChild(marks, Object("log", {1.6, 0.3, 1.8}, {0, 20, 90}));
    AddChild(log, Part("wood", "Cylinder", Wood, {0, 0, 0}, {0.6, 1.2, 0.6}));
    AddChild(log, Part("cut", "Cylinder", Colour::Hex(0xe6ccb2), {0, 1.2, 0}, {0.5, 0.02, 0.5}));
    for (int i = 0; i < 3; ++i) {
        json& mushroom =
            AddChild(marks, Object("mushroom" + std::to_string(i), {-4.2 + 1.1 * i, 0, 0.2 + 0.5 * i}));
        AddChild(mushroom, Part("stem", "Cylinder", Paint, {0, 0.2, 0}, {0.18, 0.2, 0.18}));
        AddChild(mushroom, Part("cap", "Sphere", Colour::Hex(0xe63946), {0, 0.42, 0}, {0.55, 0.32, 0.55}));
    }
}

void Junkyard(json& marks) {
    const Colour hulls[] = {Colour::Hex(0xa0522d), Colour::Hex(0x2a9d8f), Colour::Hex(0xe9c46a),
                            Colour::Hex(0x7b2cbf)};
    const Vec stacks[] = {{-3.6, 0, 3.8}, {0.4, 0, 4.8}};
    for (int s = 0; s < 2; ++s) {
        json& stack =
            AddChild(marks, Object("stack" + std::to_string(s), stacks[s], {0, s == 0 ? 12.0 : -18.0, 0}));
        // The first stack gets three cars and the second two. The colour index starts one further
        // in the second, so cars on the same level differ.
        for (int level = 0; level < 3 - s; ++level) {
            const Colour& hull = hulls[(s + level) % 4];
            // Hulls are 0.7 high and levels 0.72 apart, which leaves a thin gap. A lower car's
            // cabin reaches up into the hull above it, so only the top car's cabin stands free.
            json& car =
                AddChild(stack, Object("car" + std::to_string(level), {0.15 * level, 0.36 + 0.72 * level, 0},
                                       {0, 9.0 * level, 3.0 * (level % 2)}));
            AddChild(car, Part("hull", "Box", hull, {0, 0, 0}, {2.2, 0.7, 1.2}));
            AddChild(car, Part("cabin", "Box", hull.Shade(-0.25f), {-0.2, 0.45, 0}, {1.1, 0.3, 1.0}));
        }
    }
    AddChild(marks, Part("sign", "Box", Colour::Hex(0xf72585), {-3.5, 2.7, 3.1}, {1.6, 0.5, 0.12}));
    // Tyres 0.28 thick at steps of 0.3, every other one pushed 0.2 aside so that the pile looks
    // loose.
    for (int t = 0; t < 4; ++t) {
        AddChild(marks, Part("tyre" + std::to_string(t), "Cylinder", Tyre,
                             {3.0 + 0.2 * (t % 2), 0.18 + 0.3 * t, 3.8}, {1.1, 0.14, 1.1}));
    }
    // The parts hang on each other's numbers: the arm reaches from the mast to x -3.1, the cable
    // drops from 4.7 to 3.1 at x -2.8, and the magnet is centred at 3.0 below it. Moving one means
    // moving the rest.
    json& crane = AddChild(marks, Object("crane", {5.0, 0, 4.2}));
    AddChild(crane, Part("mast", "Box", Colour::Hex(0xffb703), {0, 2.4, 0}, {0.4, 4.8, 0.4}));
    AddChild(crane, Part("arm", "Box", Colour::Hex(0xffb703), {-1.4, 4.7, 0}, {3.4, 0.3, 0.3}));
    AddChild(crane, Part("cable", "Cylinder", Tyre, {-2.8, 3.9, 0}, {0.05, 0.8, 0.05}));
    AddChild(crane, Part("magnet", "Cylinder", Colour::Hex(0x6c757d), {-2.8, 3.0, 0}, {0.7, 0.15, 0.7}));
    Tree(marks, 3, {-5.8, 0, -0.4}, 0.4, 0);
    Tree(marks, 3, {-5.2, 0, 1.9}, 0.4, 1);
}

void Beach(json& marks) {
    Tree(marks, 4, {-4.6, 0, 3.4}, 0.5, 0);
    Tree(marks, 4, {-2.2, 0, 5.2}, 0.55, 1);
    Tree(marks, 4, {3.8, 0, 4.6}, 0.5, 2);
    Tree(marks, 4, {-5.8, 0, -0.8}, 0.45, 3);
    // The lean of 8 degrees is on the group, so the pole and both cones tilt as one.
    json& umbrella = AddChild(marks, Object("umbrella", {1.0, 0, 3.4}, {0, 0, 8}));
    AddChild(umbrella, Part("pole", "Cylinder", Paint, {0, 1.0, 0}, {0.08, 1.0, 0.08}));
    AddChild(umbrella, Part("canopy", "Cone", Colour::Hex(0xef476f), {0, 2.05, 0}, {2.6, 0.6, 2.6}));
    // Slightly larger than the canopy at the same height, 0.7 against about 0.67 in radius at its
    // lower edge, so it shows as a white top rather than vanishing inside.
    AddChild(umbrella, Part("stripe", "Cone", Paint, {0, 2.2, 0}, {1.4, 0.32, 1.4}));
    AddChild(marks,
             Part("towel", "Box", Colour::Hex(0x118ab2), {1.6, 0.03, 2.0}, {1.0, 0.04, 1.8}, {0, 20, 0}));
    json& castle = AddChild(marks, Object("sandcastle", {-1.6, 0, 2.4}));
    const Colour sand = Colour::Hex(0xe9c46a);
    AddChild(castle, Part("keep", "Box", sand, {0, 0.35, 0}, {1.0, 0.7, 1.0}));
    // i % 2 picks the side and i < 2 the front or back, which visits the keep's four corners at
    // 0.5 from its centre. Each turret ends at 0.9, where its spire begins.
    for (int i = 0; i < 4; ++i) {
        const double x = i % 2 == 0 ? -0.5 : 0.5;
        const double z = i < 2 ? -0.5 : 0.5;
        AddChild(castle,
                 Part("turret" + std::to_string(i), "Cylinder", sand, {x, 0.45, z}, {0.35, 0.45, 0.35}));
        AddChild(castle,
                 Part("spire" + std::to_string(i), "Cone", sand.Shade(-0.15f), {x, 1.1, z}, {0.4, 0.4, 0.4}));
    }
    AddChild(marks, Part("surfboard", "Capsule", Colour::Hex(0xffd166), {5.3, 1.0, 2.4}, {0.5, 1.0, 0.12},
                         {0, -20, 12}));
}

void Desert(json& marks) {
    const Colour dune = Colour::Hex(0xd4a373);
    AddChild(marks, Part("duneA", "Sphere", dune, {-3.4, 0, 4.4}, {5.0, 2.2, 3.0}));
    AddChild(marks, Part("duneB", "Sphere", dune.Shade(0.12f), {2.0, 0, 5.2}, {5.5, 1.6, 2.6}));
    AddChild(marks, Part("duneC", "Sphere", dune.Shade(-0.08f), {-5.4, 0, 0.4}, {2.4, 1.0, 3.4}));
    Tree(marks, 5, {-1.4, 0, 3.2}, 0.45, 0);
    Tree(marks, 5, {4.3, 0, 3.6}, 0.4, 1);
    Tree(marks, 5, {-4.6, 0, 2.4}, 0.35, 2);
    Tree(marks, 5, {1.4, 0, 2.1}, 0.3, 3);
    // On the left near the front, apart from the other landmarks. The pool is only 0.06 high, so
    // it hides no animal behind it.
    json& oasis = AddChild(marks, Object("oasis", {-5.0, 0, -2.6}));
    AddChild(oasis, Part("pool", "Cylinder", Colour::Hex(0x48cae4), {0, 0.03, 0}, {1.8, 0.03, 1.4}));
    AddChild(oasis, Part("stone", "Sphere", Colour::Hex(0xb08968), {0.6, 0.1, 0.6}, {0.5, 0.3, 0.4}));
    AddChild(marks, Part("skull", "Sphere", Paint, {3.2, 0.15, 1.5}, {0.35, 0.3, 0.3}));
}

// The layers are shares of the height that meet without gaps: base 0 to 0.6, band 0.6 to 0.76, top
// 0.76 to 1. At height 4.8 the joints lie at 2.88 and about 3.65. Each layer is narrower than the
// one below, which makes the steps.
void Mesa(json& marks, const std::string& name, Vec at, double height, double width) {
    json& mesa = AddChild(marks, Object(name, at));
    AddChild(mesa, Part("base", "Cylinder", Colour::Hex(0xa4462f), {0, height * 0.3, 0},
                        {width, height * 0.3, width * 0.85}));
    AddChild(mesa, Part("band", "Cylinder", Colour::Hex(0xe07a5f), {0, height * 0.68, 0},
                        {width * 0.92, height * 0.08, width * 0.8}));
    AddChild(mesa, Part("top", "Cylinder", Colour::Hex(0xc8553d), {0, height * 0.88, 0},
                        {width * 0.86, height * 0.12, width * 0.74}));
}

void Canyon(json& marks) {
    Mesa(marks, "mesaA", {-3.6, 0, 4.0}, 3.6, 3.2);
    Mesa(marks, "mesaB", {1.0, 0, 5.0}, 4.8, 2.8);
    Mesa(marks, "mesaC", {4.6, 0, 3.0}, 2.4, 2.2);
    Tree(marks, 6, {-5.6, 0, 0.6}, 0.35, 0);
    Tree(marks, 6, {-1.2, 0, 2.2}, 0.3, 1);
    // Centred at 0.3 with half a height of 0.35, so it is sunk slightly into the ground.
    AddChild(marks, Part("boulderA", "Sphere", Colour::Hex(0x8c2f39), {-5.0, 0.3, -2.0}, {1.0, 0.7, 0.9}));
    AddChild(marks, Part("boulderB", "Sphere", Colour::Hex(0xa4462f), {2.4, 0.25, 1.8}, {0.8, 0.5, 0.7}));
}

void SnowField(json& marks) {
    const Vec pines[] = {{-5.0, 0, 2.0}, {-3.4, 0, 4.6}, {3.0, 0, 5.2}, {5.2, 0, 2.6}, {-5.8, 0, -1.4}};
    // Sizes alternate between 0.45 and 0.52. The fifth pine returns to the first one's size and
    // variant.
    for (std::size_t i = 0; i < std::size(pines); ++i) {
        Tree(marks, 7, pines[i], 0.45 + 0.07 * static_cast<double>(i % 2), static_cast<int>(i % 4));
    }
    json& peak = AddChild(marks, Object("peak", {-0.4, 0, 4.8}));
    AddChild(peak, Part("rock", "Cone", Colour::Hex(0x8fa9c4), {0, 2.6, 0}, {4.2, 5.2, 3.6}));
    // Shares its tip with the rock at 5.2 and is a little wider than the rock at every height
    // below, so the snow covers the stone down to 2.9.
    AddChild(peak, Part("cap", "Cone", Snow, {0, 4.05, 0}, {2.1, 2.3, 1.8}));
    json& igloo = AddChild(marks, Object("igloo", {2.2, 0, 2.4}));
    // Centred at ground height, so only the upper half shows: a dome 1.0 high.
    AddChild(igloo, Part("dome", "Sphere", Colour::Hex(0xdbe9f6), {0, 0, 0}, {2.2, 2.0, 2.2}));
    AddChild(igloo, Part("door", "Capsule", Colour::Hex(0x6c8ebf), {0, 0.2, -1.0}, {0.6, 0.4, 0.5}));
    // The three balls overlap slightly, so no gap shows between them: the base ends at 0.9 and the
    // chest begins at 0.775.
    json& snowman = AddChild(marks, Object("snowman", {4.8, 0, -1.6}));
    AddChild(snowman, Part("base", "Sphere", Snow, {0, 0.45, 0}, {0.9, 0.9, 0.9}));
    AddChild(snowman, Part("chest", "Sphere", Snow, {0, 1.1, 0}, {0.65, 0.65, 0.65}));
    AddChild(snowman, Part("head", "Sphere", Snow, {0, 1.6, 0}, {0.45, 0.45, 0.45}));
    // The pitch of -90 points the cone's tip south, towards the camera.
    AddChild(snowman,
             Part("nose", "Cone", Colour::Hex(0xf77f00), {0, 1.6, -0.3}, {0.1, 0.3, 0.1}, {-90, 0, 0}));
    AddChild(snowman, Part("scarf", "Cylinder", Colour::Hex(0xe63946), {0, 1.35, 0}, {0.5, 0.06, 0.5}));
}

} // namespace

// Returns a group at the island's centre, so all places above are relative to the island. Themes 0
// to 6 have their own case; 7 and any other number get the snowfield.
json BuildLandmarks(int theme) {
    json marks = Object("Landmarks");
    switch (theme) {
    case 0:
        City(marks);
        break;
    case 1:
        Farm(marks);
        break;
    case 2:
        Forest(marks);
        break;
    case 3:
        Junkyard(marks);
        break;
    case 4:
        Beach(marks);
        break;
    case 5:
        Desert(marks);
        break;
    case 6:
        Canyon(marks);
        break;
    default:
        SnowField(marks);
        break;
    }
    return marks;
}

} // namespace hubscene
