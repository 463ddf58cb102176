// The landmark each island puts on its banks among its trees (one bank tree in four): a
// city block, a barn, a toadstool, a neon sign, a beach umbrella, a sandstone arch, a
// mesa and a snowman, about as tall as the trees, so that the banks tell the island too.
#include "models/CourseLook.h"

#include <string>

namespace models {
namespace {

using pictures::Colour;

const Colour Glass = Colour::Hex(0xfff3b0);
// Shared by the barn door, the toadstool's stem and spots, and the umbrella, so a change here
// recolours all three landmarks.
const Colour Cream = Colour::Hex(0xf8f1e5);
const Colour Ink = pictures::Ink;

void CityBlock(json& body) {
    const Colour wall = Colour::Hex(0x5c7aa6);
    // A box is placed by its centre, so half its height, 2.4, stands the block's foot on y = 0.
    AddChild(body, Part("block", "Box", wall, {0, 2.4, 0}, {2.2, 4.8, 2.2}));
    AddChild(body, Part("roof", "Box", wall.Shade(-0.35f), {0, 4.9, 0}, {2.4, 0.2, 2.4}));
    for (int floor = 0; floor < 4; ++floor) {
        // Rows sit at 0.9, 1.95, 3.0 and 4.05; the highest pane ends at 4.25, below the roof slab
        // at 4.8. A fifth row at 5.1 would poke out above the roof.
        const double y = 0.9 + 1.05 * floor;
        // The wall ends at z = -1.1 and the pane reaches -1.13: the 0.03 that stands proud keeps
        // it from being buried in the wall.
        AddChild(body,
                 Part("windowsA" + std::to_string(floor), "Box", Glass, {0, y, -1.11}, {1.7, 0.4, 0.04}));
        AddChild(body,
                 Part("windowsB" + std::to_string(floor), "Box", Glass, {0, y, 1.11}, {1.7, 0.4, 0.04}));
    }
}

void Barn(json& body) {
    const Colour red = Colour::Hex(0xd62828);
    AddChild(body, Part("walls", "Box", red, {0, 1.3, 0}, {2.6, 2.6, 2.2}));
    // Each slope is 1.6 wide and tilted 35 degrees, so it covers about 1.31 across and 0.92 in
    // height. Centred at 0.62 from the middle, the two meet at the ridge near y = 3.46 and
    // overhang the walls, with eaves near z = 1.28 against 1.1. A new angle or width needs new
    // centres, or the ridge opens.
    AddChild(body,
             Part("roofA", "Box", Colour::Hex(0x6a040f), {0, 3.0, -0.62}, {2.8, 0.16, 1.6}, {-35, 0, 0}));
    AddChild(body, Part("roofB", "Box", Colour::Hex(0x6a040f), {0, 3.0, 0.62}, {2.8, 0.16, 1.6}, {35, 0, 0}));
    AddChild(body, Part("door", "Box", Cream, {-1.31, 0.9, 0}, {0.04, 1.6, 1.1}));
    // Sits 0.02 further out than the door, so that the two faces do not flicker in one plane.
    AddChild(body, Part("cross", "Box", red.Shade(-0.3f), {-1.33, 0.9, 0}, {0.04, 0.16, 1.2}, {45, 0, 0}));
}

void Toadstool(json& body) {
    // Cylinders and capsules are two units tall at scale 1, so the y scale is half the height:
    // this stem runs from 0 to 2.0, its end hidden in the cap, which starts at 1.5.
    AddChild(body, Part("stem", "Cylinder", Cream, {0, 1.0, 0}, {0.8, 1.0, 0.8}));
    AddChild(body, Part("cap", "Sphere", Colour::Hex(0xd62828), {0, 2.2, 0}, {2.8, 1.4, 2.8}));
    // Centres follow the cap's curve by hand. At the first spot the cap's surface is near y =
    // 2.80, so a spot centred at 2.75 and 0.25 tall shows about 0.07 of itself. Resizing the cap
    // means moving these too.
    const Vec spots[] = {{0.6, 2.75, 0.4}, {-0.5, 2.8, -0.3}, {0.1, 2.9, -0.7}, {-0.3, 2.6, 0.9}};
    for (std::size_t i = 0; i < std::size(spots); ++i) {
        AddChild(body, Part("spot" + std::to_string(i), "Sphere", Cream, spots[i], {0.45, 0.25, 0.45}));
    }
}

void NeonSign(json& body, const CourseLook& look) {
    AddChild(body, Part("pole", "Cylinder", look.Trunk, {0, 1.6, 0}, {0.25, 1.6, 0.25}));
    AddChild(body, Part("board", "Box", Ink, {0, 3.9, 0}, {0.3, 1.6, 2.6}));
    // Deeper than the board, 0.36 against 0.3, so one bar shows on both faces.
    AddChild(body, Part("glowA", "Box", look.Accent, {0, 4.3, 0}, {0.36, 0.3, 2.1}));
    AddChild(body, Part("glowB", "Box", look.Foliage, {0, 3.5, 0}, {0.36, 0.3, 1.5}));
}

void Umbrella(json& body) {
    AddChild(body, Part("pole", "Cylinder", Cream, {0, 1.6, 0}, {0.12, 1.6, 0.12}, {0, 0, 8}));
    AddChild(body, Part("shade", "Cone", Colour::Hex(0xef476f), {0.2, 3.3, 0}, {3.6, 0.9, 3.6}, {0, 0, 8}));
    AddChild(body, Part("band", "Cylinder", Cream, {0.15, 3.05, 0}, {3.3, 0.06, 3.3}, {0, 0, 8}));
    // Its underside is 0.01 above the ground, which keeps the two surfaces apart.
    AddChild(body, Part("towel", "Box", Colour::Hex(0x118ab2), {0.6, 0.03, 0.9}, {1.0, 0.04, 2.0}));
}

void Arch(json& body, const CourseLook& look) {
    const Colour stone = look.Ground.Shade(-0.12f);
    AddChild(body, Part("pillarA", "Capsule", stone, {0, 1.6, -1.0}, {0.8, 1.6, 0.8}));
    AddChild(body, Part("pillarB", "Capsule", stone.Shade(-0.08f), {0, 1.5, 1.0}, {0.9, 1.5, 0.9}));
    // The quarter turn about x lays the capsule along z, from -1.6 to 1.6, beyond both pillars at
    // -1.0 and 1.0.
    AddChild(body, Part("top", "Capsule", stone, {0, 3.4, 0}, {0.8, 1.6, 0.8}, {90, 0, 0}));
}

void Mesa(json& body, const CourseLook& look) {
    AddChild(body, Part("base", "Cylinder", look.Hill, {0, 1.2, 0}, {2.6, 1.2, 2.6}));
    // Wider than the upper block, 2.3 against 2.1, so it shows as a ledge and hides that block's
    // foot at y = 2.5.
    AddChild(body, Part("band", "Cylinder", look.Hill.Shade(0.2f), {0, 2.5, 0}, {2.3, 0.1, 2.3}));
    AddChild(body, Part("top", "Cylinder", look.Hill.Shade(-0.1f), {0, 3.4, 0}, {2.1, 0.9, 2.1}));
}

void Snowman(json& body) {
    const Colour snow = Colour::Hex(0xf8fbff);
    AddChild(body, Part("base", "Sphere", snow, {0, 0.9, 0}, {1.9, 1.8, 1.9}));
    AddChild(body, Part("chest", "Sphere", snow, {0, 2.3, 0}, {1.4, 1.3, 1.4}));
    AddChild(body, Part("head", "Sphere", snow, {0, 3.4, 0}, {1.0, 1.0, 1.0}));
    AddChild(body, Part("nose", "Cone", Colour::Hex(0xf77f00), {-0.6, 3.4, 0}, {0.2, 0.5, 0.2}, {0, 0, 90}));
    AddChild(body, Part("hat", "Cylinder", Ink, {0, 4.1, 0}, {0.7, 0.35, 0.7}));
    // Covers the join where the chest ends at 2.95 and the head begins at 2.9.
    AddChild(body, Part("scarf", "Cylinder", Colour::Hex(0xd62828), {0, 2.9, 0}, {1.05, 0.1, 1.05}));
}

} // namespace

// Appends to the caller's body and keys on the tree kind, not the island number, so looks with the
// same tree get the same landmark. A kind with no case adds nothing.
void AddLandmarkParts(json& body, const CourseLook& look) {
    switch (look.Tree) {
    case TreeKind::LampPost:
        CityBlock(body);
        break;
    case TreeKind::Round:
        Barn(body);
        break;
    case TreeKind::Pine:
        Toadstool(body);
        break;
    case TreeKind::NeonPole:
        NeonSign(body, look);
        break;
    case TreeKind::Palm:
        Umbrella(body);
        break;
    case TreeKind::Cactus:
        Arch(body, look);
        break;
    case TreeKind::DeadTree:
        Mesa(body, look);
        break;
    case TreeKind::SnowPine:
        Snowman(body);
        break;
    }
}

} // namespace models
