// The course's scenery: the island trees on the banks, tufts, bushes and flowers, water
// plants and rocks, islets, hills, clouds, the weather of each island, the tomb, the
// decorative UFO and the easter-egg tree. Origins sit where the thing meets the ground
// or the water (clouds and weather at their own middle and at the ground).
#include "models/Course.h"
#include "models/CourseLook.h"
#include "models/CourseParts.h"

#include <string>

namespace models {
namespace {

using pictures::Colour;

const Colour Bark = Colour::Hex(0x8d5524);
// For plants that are written once, without island variants, so it does not come from a
// CourseLook.
const Colour Leaf = Colour::Hex(0x5aa832);
const Colour Snow = Colour::Hex(0xf8fbff);
const Colour Stone = Colour::Hex(0x9aa0a6);
const Colour CloudWhite = Colour::Hex(0xffffff, 0.92f);

// Indexed by tree variant, so AddScenery's loop over four variants must not outrun it. The scale
// goes on the body and takes the collider along with the parts: variant 1 makes the 5.0 high box
// 6.5 high.
constexpr double TreeScales[4] = {1.0, 1.3, 0.8, 1.15};

json Tree(int variant, const CourseLook& look) {
    const std::string id = "tree_" + std::to_string(variant);
    json tree = Object(id);
    SetTag(tree, "Tree");
    AddComponent(tree, FrozenBody(20.0));
    const double s = TreeScales[variant];
    // The turn of 45 degrees per variant (135 for variant 3) and the scale sit on this child,
    // which leaves the root's own pose free for placing the tree. `body` refers to the node stored
    // in the tree, so what is added through it ends up in the file.
    json& body = AddChild(tree, Object("body", {0, 0, 0}, {0, 45.0 * variant, 0}, {s, s, s}));
    SetTag(body, "TreeBody");
    // Centred at half its height, so it reaches from the ground to 5.0 before scaling. It follows
    // the trunk, not the crown: a Round crown is 2.8 wide against 1.2 here, so the outer foliage
    // has no collider.
    AddComponent(body, BoxCollider({0, 2.5, 0}, {1.2, 5.0, 1.2}, false));
    AddTreeParts(body, look, variant);
    return tree;
}

json Grass(const std::string& id, bool flowers) {
    json grass = Object(id);
    // The blades stand in a row across z at -0.35, 0 and 0.35, each 0.1 further along x. The
    // remainder makes the middle one taller, 0.75 against 0.6.
    for (int i = 0; i < 3; ++i) {
        const double z = (i - 1) * 0.35;
        AddChild(grass, Part("blade" + std::to_string(i), "Cone", Leaf.Shade(-0.1f * i), {0.1 * i, 0.3, z},
                             {0.3, 0.6 + 0.15 * (i % 2), 0.3}));
    }
    if (flowers) {
        AddChild(grass, Part("bloomA", "Sphere", Colour::Hex(0xffd6e0), {0.0, 0.75, 0.2}, {0.3, 0.2, 0.3}));
        AddChild(grass,
                 Part("bloomB", "Sphere", Colour::Hex(0xffee88), {0.2, 0.65, -0.25}, {0.26, 0.18, 0.26}));
    }
    return grass;
}

json Bush() {
    json bush = Object("bush");
    // The centre is at half the height, so the largest puff just touches the ground; the other two
    // overlap it on either side in z.
    AddChild(bush, Part("puffA", "Sphere", Leaf.Shade(-0.1f), {0, 0.6, 0}, {1.6, 1.2, 1.6}));
    AddChild(bush, Part("puffB", "Sphere", Leaf, {0.3, 0.8, 0.6}, {1.0, 0.9, 1.0}));
    AddChild(bush, Part("puffC", "Sphere", Leaf.Shade(0.1f), {-0.2, 0.75, -0.6}, {1.0, 0.8, 1.0}));
    return bush;
}

json Flower() {
    json flower = Object("flower");
    AddChild(flower, Part("stem", "Cylinder", Leaf.Shade(-0.2f), {0, 0.4, 0}, {0.08, 0.4, 0.08}));
    AddChild(flower, Part("petals", "Sphere", Colour::Hex(0xff5d8f), {0, 0.85, 0}, {0.6, 0.25, 0.6}));
    AddChild(flower, Part("heart", "Sphere", Colour::Hex(0xffd166), {0, 0.95, 0}, {0.22, 0.15, 0.22}));
    return flower;
}

// Water scenery stands at the surface (y -0.6).
json Reed() {
    json reed = Object("reed");
    // The stalks fan out: z runs -0.4, 0, 0.4 while the tilt runs -6, 0, 6 degrees, and each is
    // longer than the one before.
    for (int i = 0; i < 3; ++i) {
        const double z = (i - 1) * 0.4;
        AddChild(reed, Part("stalk" + std::to_string(i), "Cylinder", Colour::Hex(0x6a994e),
                            {0.15 * i, 0.4, z}, {0.1, 1.0 + 0.2 * i, 0.1}, {0, 0, 6.0 * (i - 1)}));
    }
    // Sits over the middle stalk, the upright one: i = 1 gives the same x of 0.15 and z of 0.
    AddChild(reed, Part("head", "Capsule", Colour::Hex(0x7f5539), {0.15, 1.9, 0}, {0.22, 0.35, 0.22}));
    return reed;
}

json Lily() {
    json lily = Object("lily");
    // Both pads lie 0.02 above the water surface at -0.6; level with it, the two faces would
    // compete for the same depth.
    AddChild(lily, Part("pad", "Cylinder", Colour::Hex(0x40916c), {0, -0.58, 0}, {1.6, 0.02, 1.6}));
    AddChild(lily, Part("padB", "Cylinder", Colour::Hex(0x52b788), {1.0, -0.58, 0.9}, {1.0, 0.02, 1.0}));
    AddChild(lily, Part("bloom", "Sphere", Colour::Hex(0xffafcc), {0, -0.45, 0}, {0.45, 0.3, 0.45}));
    return lily;
}

json WaterRock() {
    json rock = Object("water_rock");
    // With its centre at -0.4 and a height of 1.4 the stone spans -1.1 to 0.3, so the surface at
    // -0.6 cuts through it and its underside stays under water. The moss, reaching 0.35, shows
    // just over the top.
    AddChild(rock, Part("stone", "Sphere", Stone, {0, -0.4, 0}, {2.4, 1.4, 2.0}));
    AddChild(rock, Part("pebble", "Sphere", Stone.Shade(-0.2f), {1.1, -0.5, 0.7}, {1.1, 0.7, 1.0}));
    AddChild(rock, Part("moss", "Sphere", Leaf.Shade(-0.2f), {-0.2, 0.2, 0}, {1.2, 0.3, 1.0}));
    return rock;
}

json Islet(const CourseLook& look) {
    json islet = Object("islet");
    AddChild(islet, Part("sand", "Cylinder", Colour::Hex(0xf6d186), {0, -0.6, 0}, {7.0, 0.3, 6.0}));
    AddChild(islet, Part("grass", "Sphere", look.Hill, {0, -0.1, 0}, {5.5, 1.6, 4.5}));
    // The trunk's foot is at y 0, inside the grass mound whose top is at 0.7, so no gap shows
    // between them.
    AddChild(islet, Part("trunk", "Cylinder", Bark, {0.5, 1.2, 0}, {0.35, 1.2, 0.35}));
    AddChild(islet, Part("crown", "Sphere", Leaf, {0.5, 3.0, 0}, {2.4, 2.2, 2.4}));
    return islet;
}

// Hills rise from the water far beside the course.
json Hill(int variant, const CourseLook& look) {
    // Both tables are indexed by variant and have to stay as long as AddScenery's loop over the
    // hills.
    static constexpr double Widths[3] = {28.0, 40.0, 22.0};
    static constexpr double Heights[3] = {14.0, 20.0, 26.0};
    const double w = Widths[variant];
    const double h = Heights[variant];
    json hill = Object("hill_" + std::to_string(variant));
    // The sphere is centred on y 0 and its height is doubled, so the upper half alone rises to h:
    // variant 0 is 28 high in all and stands 14 above its origin. The lower half hides below the
    // water.
    AddChild(hill, Part("mound", "Sphere", look.Hill, {0, 0, 0}, {w, h * 2.0, w * 0.8}));
    AddChild(hill, Part("shoulder", "Sphere", look.Hill.Shade(-0.12f), {w * 0.35, 0, w * 0.2},
                        {w * 0.6, h * 1.2, w * 0.5}));
    if (variant == 2) {
        // For h = 26 the cap is centred at 22.1 and 11.7 high, so it tops out at 27.95, about 2
        // above the mound. Its centre is inside the mound, and the snow shows around the peak
        // only.
        AddChild(hill, Part("cap", "Sphere", Snow, {0, h * 0.85, 0}, {w * 0.45, h * 0.45, w * 0.38}));
    }
    return hill;
}

json Cloud(int variant) {
    json cloud = Object("cloud_" + std::to_string(variant));
    // One factor scales offsets and sizes alike, so the larger cloud keeps the same shape: puffA
    // grows from 9.0 to 12.6 wide.
    const double s = variant == 0 ? 1.0 : 1.4;
    AddChild(cloud, Part("puffA", "Sphere", CloudWhite, {0, 0, 0}, {9.0 * s, 4.0 * s, 6.0 * s}));
    AddChild(cloud,
             Part("puffB", "Sphere", CloudWhite, {4.0 * s, 0.8 * s, 1.0 * s}, {6.0 * s, 4.5 * s, 5.0 * s}));
    AddChild(cloud, Part("puffC", "Sphere", CloudWhite, {-4.5 * s, -0.4 * s, -0.5 * s},
                         {5.5 * s, 3.2 * s, 4.5 * s}));
    return cloud;
}

// Weather lives under the run's camera, which never comes lower than 12 m over the course:
// flakes born at most this high stay metres from its lens and small on the screen.
constexpr double WeatherTop = 6.0;

// What falls or drifts over each island; each falls to the ground (or rises from the water
// to about WeatherTop) within its lifetime.
Emitter WeatherOf(int island) {
    // Sets what the islands share, then the switch fills in the rest. Particles come steadily by
    // Rate, with no burst. Straight down, Speed times Lifetime has to cover WeatherTop: petals
    // make 1.5 * 4 = 6 and snow 1.2 * 5 = 6 before gravity adds its part, so a higher WeatherTop
    // calls for faster or longer lived particles.
    Emitter e;
    e.Loop = true;
    e.Duration = 2.0;
    e.Burst = 0;
    e.Angle = 70.0;
    // A limit for each emitter, of which Weather makes five. Rain, at a rate of 40 and a lifetime
    // of 1, keeps about 40 in the air.
    e.MaxParticles = 48;
    switch (island) {
    case 0: // rain
        e.Colour = Colour::Hex(0xbcd4e6, 0.7f);
        e.Speed = 9.0;
        e.Lifetime = 1.0;
        e.Size = 0.08;
        e.Rate = 40.0;
        e.Gravity = 1.0;
        break;
    case 1: // petals
        e.Colour = Colour::Hex(0xffc8dd, 0.9f);
        e.Speed = 1.5;
        e.Lifetime = 4.0;
        e.Size = 0.16;
        e.Rate = 8.0;
        e.Gravity = 0.02;
        break;
    case 2: // leaves
        e.Colour = Colour::Hex(0xe09f3e, 0.9f);
        e.Speed = 1.5;
        e.Lifetime = 4.0;
        e.Size = 0.18;
        e.Rate = 8.0;
        e.Gravity = 0.03;
        break;
    case 3: // sparks
        e.Colour = Colour::Hex(0xff4fd8, 0.9f);
        e.Speed = 3.0;
        e.Lifetime = 2.0;
        e.Size = 0.1;
        e.Rate = 14.0;
        e.Gravity = 0.1;
        break;
    // Weather tests for this same island number to put the emitters at the water and point them
    // up, so the two must change together.
    case 4: // bubbles
        e.Colour = Colour::Hex(0xcaf0f8, 0.6f);
        e.Speed = 1.0;
        e.Lifetime = 4.0;
        e.Size = 0.16;
        e.Rate = 7.0;
        // Negative, so the bubbles keep gaining speed upwards while the other islands' particles
        // are pulled down.
        e.Gravity = -0.02;
        break;
    case 5: // sand
        e.Colour = Colour::Hex(0xe9c46a, 0.7f);
        e.Speed = 3.0;
        e.Lifetime = 2.5;
        e.Size = 0.08;
        e.Rate = 20.0;
        e.Gravity = 0.05;
        break;
    case 6: // dust
        e.Colour = Colour::Hex(0xb5835a, 0.55f);
        e.Speed = 1.2;
        e.Lifetime = 4.0;
        e.Size = 0.2;
        e.Rate = 7.0;
        e.Gravity = 0.01;
        break;
    // Island 7, and also whatever number has no case of its own.
    default: // snow
        e.Colour = Colour::Hex(0xffffff, 0.95f);
        e.Speed = 1.2;
        e.Lifetime = 5.0;
        e.Size = 0.16;
        e.Rate = 14.0;
        e.Gravity = 0.02;
        break;
    }
    return e;
}

json ColourRgb(const Colour& c) {
    json rgb = ColourOf(c);
    // Erasing by index drops the alpha, the last of ColourOf's four numbers, since the scene
    // look's colours are written as three.
    rgb.erase(3);
    return rgb;
}

// Five emitters along the group, over the course and its banks, shedding downwards (bubbles
// rise from the water beside the banks instead). Each carries its island's fog and ambient
// light.
json Weather(int island) {
    json weather = Object("weather");
    const Emitter e = WeatherOf(island);
    const bool rising = island == 4;
    // The cells stand at x -24, -12, 0, 12 and 24 and alternate sides. Falling weather stays over
    // the ground at z 4 and -4; bubbles start at 12 and -12, just past the banks, which end at 8 +
    // 3 = 11.
    for (int i = 0; i < 5; ++i) {
        const double across = rising ? (i % 2 == 0 ? 12.0 : -12.0) : (i % 2 == 0 ? 4.0 : -4.0);
        json& cell = AddChild(weather, Object("cell" + std::to_string(i),
                                              {(i - 2) * 12.0, rising ? -0.6 : WeatherTop, across},
                                              {rising ? -90.0 : 90.0, 0, 0}));
        AddComponent(cell, Particles(e));
    }
    // The beach's and the snow's ambient light is brighter, so that their sand and snow read
    // warm and white under the run's weak sun, not khaki and grey.
    static constexpr float AmbientShades[IslandCount] = {-0.38f, -0.38f, -0.38f, -0.38f,
                                                         -0.3f,  -0.38f, -0.38f, -0.25f};
    const CourseLook look = CourseLookOf(island);
    // The table is sized by IslandCount but lists eight values: with more islands the added
    // entries would be 0, leaving their ambient light unshaded.
    const float shade = AmbientShades[island];
    // Sits once on the root, not on the cells. The ambient colour is the sky mixed half with
    // white, then shaded, so it keeps a tint of the island's sky, while the fog takes the sky's
    // colour itself and lets distant things fade into it.
    AddComponent(weather, {{"Type", "SceneLook"},
                           {"FogColor", ColourRgb(look.Sky)},
                           {"AmbientLight", ColourRgb(Mix(look.Sky, pictures::White, 0.5f).Shade(shade))},
                           {"FogStart", 120.0},
                           {"FogEnd", 230.0}});
    return weather;
}

json Tomb() {
    json tomb = Object("tomb");
    SetTag(tomb, "Tomb");
    AddComponent(tomb, Animator(TombController));
    // Finish the stone's children before adding anything else to the tomb: the next AddChild on it
    // may move the stored nodes and leave `stone` dangling.
    json& stone = AddChild(tomb, Part("tomb", "Box", Stone, {0, 0.9, 0}, {0.35, 1.8, 1.2}));
    // Children of the stone are measured in its scale: 0.5 up is 0.5 * 1.8 = 0.9 above its centre,
    // which is its upper edge at 1.8. The cylinder laid there rounds off the top.
    AddChild(stone, Part("top", "Cylinder", Stone, {0, 0.5, 0}, {1.0, 0.15, 1.0}, {90, 0, 0}));
    // At -0.52 it pokes just through the face at -0.5, so it is visible on the -x side, the one a
    // runner heading towards +x sees.
    AddChild(stone, Part("cross", "Box", Stone.Shade(-0.35f), {-0.52, 0.1, 0}, {0.1, 0.35, 0.12}));
    json& dust = AddChild(tomb, Object("rockDeadEffect", {0, 0.2, 0}, {-90, 0, 0}));
    // Does not play by itself on loading; it waits to be started. The burst equals MaxParticles,
    // so the full 16 fit at once. The designated initialisers must keep the order of Emitter's
    // fields.
    AddComponent(dust, Particles({.Lifetime = 0.8,
                                  .Speed = 3.0,
                                  .Size = 0.4,
                                  .Colour = Colour::Hex(0x9c8a74),
                                  .Burst = 16,
                                  .Gravity = 0.5,
                                  .Angle = 70.0,
                                  .MaxParticles = 16,
                                  .PlayOnAwake = false}));
    AddChild(tomb, Part("mound", "Sphere", Colour::Hex(0x7f5539), {0.7, 0.0, 0}, {1.6, 0.5, 1.3}));
    return tomb;
}

json DecorateUfo() {
    json ufo = Object("decorateUfo");
    SetTag(ufo, "DecorateUfo");
    json& craft = AddChild(ufo, Object("ufo", {0, 5.0, 0}));
    // The animator is on the craft, not on the root as in Tomb, so its movement is relative to
    // wherever the root is placed.
    AddComponent(craft, Animator(DecorateUfoController));
    AddChild(craft, Part("saucer", "Sphere", Colour::Hex(0x7b6cd9), {0, 0, 0}, {3.0, 0.6, 3.0}));
    AddChild(craft, Part("dome", "Sphere", Colour::Hex(0x90e0ef, 0.8f), {0, 0.35, 0}, {1.3, 0.9, 1.3}));
    AddChild(craft, Part("lights", "Cylinder", Colour::Hex(0xffd60a), {0, -0.15, 0}, {2.2, 0.05, 2.2}));
    // Centred 2.5 below the craft, which hangs at 5.0, so halfway to the ground; the low alpha
    // lets the course show through.
    AddChild(craft, Part("beam", "Cone", Colour::Hex(0xfff3b0, 0.35f), {0, -2.5, 0}, {2.0, 4.5, 2.0}));
    return ufo;
}

// One of the kinds is shown per spawn; each is a tree in unusual colours.
json EasterEggTree() {
    json tree = Object("easterEggTree");
    SetTag(tree, "EasterEggTree");
    AddComponent(tree, FrozenBody(20.0));
    static const Colour Crowns[3] = {Colour::Hex(0xffd700), Colour::Hex(0xff8fab), Colour::Hex(0x9b5de5)};
    static const char* Names[3] = {"golden", "candy", "magic"};
    // Crowns and Names are paired by index. The three kinds share one spot, and each holds its own
    // collider, so that collider belongs to the kind and not to the tree as a whole.
    for (int i = 0; i < 3; ++i) {
        json& kind = AddChild(tree, Object(Names[i]));
        AddComponent(kind, BoxCollider({0, 2.5, 0}, {1.4, 5.0, 1.4}, false));
        AddChild(kind, Part("trunk", "Cylinder", Colour::Hex(0xf1e3c8), {0, 1.3, 0}, {0.5, 1.3, 0.5}));
        AddChild(kind, Part("crown", "Sphere", Crowns[i], {0, 3.8, 0}, {3.2, 3.0, 3.2}));
        AddChild(kind, Part("star", "Sphere", pictures::White, {0, 5.5, 0}, {0.7, 0.7, 0.7}));
    }
    return tree;
}

} // namespace

// Fills a tree's body with the parts of the island's kind of tree, in the body's own units; Tree
// has already put scale, turn and collider there. The landmark variant is built elsewhere and
// returns early. The switch has no default, so a new TreeKind needs a case here, or its trees
// would be a collider with nothing to see.
void AddTreeParts(json& body, const CourseLook& look, int variant) {
    if (variant == LandmarkVariant) {
        AddLandmarkParts(body, look);
        return;
    }
    // Odd variants get a different shade, so neighbours of one kind are not all alike.
    const Colour foliage = look.Foliage.Shade(variant % 2 == 0 ? 0.0f : -0.15f);
    switch (look.Tree) {
    case TreeKind::LampPost:
        AddChild(body, Part("pole", "Cylinder", look.Trunk, {0, 2.5, 0}, {0.22, 2.5, 0.22}));
        AddChild(body, Part("arm", "Box", look.Trunk, {0.45, 4.9, 0}, {1.0, 0.15, 0.15}));
        // Hangs under the arm's far end: the arm runs from x -0.05 to 0.95.
        AddChild(body, Part("lamp", "Sphere", foliage, {0.9, 4.7, 0}, {0.6, 0.45, 0.6}));
        break;
    case TreeKind::Round:
        AddChild(body, Part("trunk", "Cylinder", look.Trunk, {0, 1.2, 0}, {0.45, 1.2, 0.45}));
        AddChild(body, Part("crown", "Sphere", foliage, {0, 3.4, 0}, {2.8, 2.6, 2.8}));
        AddChild(body, Part("tuft", "Sphere", foliage.Shade(0.15f), {0.3, 4.5, 0.4}, {1.5, 1.3, 1.5}));
        break;
    case TreeKind::Pine:
    case TreeKind::SnowPine: {
        // Both pines share one shape. The snowy one takes the fixed snow colour for its upper
        // cone, so the variant's shade shows on the lower cone alone.
        const bool snowy = look.Tree == TreeKind::SnowPine;
        AddChild(body, Part("trunk", "Cylinder", look.Trunk, {0, 0.8, 0}, {0.4, 0.8, 0.4}));
        AddChild(body, Part("lower", "Cone", foliage, {0, 2.4, 0}, {2.6, 2.4, 2.6}));
        AddChild(body,
                 Part("upper", "Cone", snowy ? Snow : foliage.Shade(0.1f), {0, 4.0, 0}, {1.8, 2.0, 1.8}));
        break;
    }
    case TreeKind::NeonPole:
        AddChild(body, Part("pole", "Cylinder", look.Trunk, {0, 2.6, 0}, {0.3, 2.6, 0.3}));
        AddChild(body, Part("ringLow", "Cylinder", look.Accent, {0, 2.0, 0}, {0.7, 0.08, 0.7}));
        AddChild(body, Part("ringHigh", "Cylinder", foliage, {0, 3.6, 0}, {0.7, 0.08, 0.7}));
        AddChild(body, Part("tip", "Sphere", foliage, {0, 5.3, 0}, {0.7, 0.7, 0.7}));
        break;
    case TreeKind::Palm:
        // The tilt and the offset belong together. Leaning 8 degrees over a half length of 2.2
        // moves the ends by about 0.3, so the foot stays at x 0 and the top comes to 0.6, where
        // the fronds and the nut are centred. Change one and the others must follow.
        AddChild(body, Part("trunk", "Cylinder", look.Trunk, {0.3, 2.2, 0}, {0.35, 2.2, 0.35}, {0, 0, -8}));
        // Each frond is a long flat sphere reaching out on both sides of the trunk, so three of
        // them, 60 degrees apart, look like six leaves.
        for (int i = 0; i < 3; ++i) {
            AddChild(body, Part("frond" + std::to_string(i), "Sphere", foliage, {0.6, 4.4, 0},
                                {3.2, 0.25, 0.9}, {0, 60.0 * i, -12}));
        }
        AddChild(body, Part("nut", "Sphere", look.Trunk.Shade(-0.3f), {0.6, 4.1, 0}, {0.5, 0.5, 0.5}));
        break;
    case TreeKind::Cactus:
        AddChild(body, Part("stem", "Capsule", foliage, {0, 1.8, 0}, {0.9, 1.8, 0.9}));
        AddChild(body, Part("armL", "Capsule", foliage, {0, 2.2, 0.8}, {0.45, 0.7, 0.45}));
        AddChild(body, Part("armR", "Capsule", foliage, {0, 1.6, -0.75}, {0.45, 0.55, 0.45}));
        AddChild(body, Part("bloom", "Sphere", look.Accent, {0, 3.7, 0}, {0.35, 0.25, 0.35}));
        break;
    case TreeKind::DeadTree:
        AddChild(body, Part("trunk", "Cylinder", look.Trunk, {0, 1.8, 0}, {0.4, 1.8, 0.4}));
        // The branches lean outwards to their own side, and the offset in z nearly matches the
        // lean (1.0 * sin 40 is 0.64 against 0.6), so the lower end meets the trunk instead of
        // floating beside it.
        AddChild(body, Part("branchL", "Cylinder", look.Trunk, {0, 3.6, 0.6}, {0.2, 1.0, 0.2}, {40, 0, 0}));
        AddChild(body,
                 Part("branchR", "Cylinder", look.Trunk, {0, 3.3, -0.5}, {0.18, 0.8, 0.18}, {-45, 0, 0}));
        AddChild(body, Part("twig", "Cylinder", foliage, {0.4, 3.9, 0}, {0.14, 0.6, 0.14}, {0, 0, -35}));
        break;
    }
}

void AddScenery(Assets& out) {
    const CourseLook base = CourseLookOf(BaseIsland);
    // The id names the file here and the root node inside Tree; both build it the same way and
    // must stay equal. The island loop does not skip BaseIsland, so that look is written as a
    // variant as well as the template.
    for (int variant = 0; variant < 4; ++variant) {
        const std::string id = "tree_" + std::to_string(variant);
        out.push_back({TemplatePath("Decorate", id), Tree(variant, base)});
        for (int island = 0; island < IslandCount; ++island) {
            out.push_back({VariantPath("Decorate", id, island), Tree(variant, CourseLookOf(island))});
        }
    }
    out.push_back({TemplatePath("Decorate", "grass_1"), Grass("grass_1", false)});
    out.push_back({TemplatePath("Decorate", "grass_2"), Grass("grass_2", true)});
    out.push_back({TemplatePath("Decorate", "bush"), Bush()});
    out.push_back({TemplatePath("Decorate", "flower"), Flower()});
    out.push_back({TemplatePath("Decorate", "reed"), Reed()});
    out.push_back({TemplatePath("Decorate", "lily"), Lily()});
    out.push_back({TemplatePath("Decorate", "water_rock"), WaterRock()});
    out.push_back({TemplatePath("Decorate", "islet"), Islet(base)});
    // Hills, like the islet, take the base island's colours and are written without variants.
    for (int variant = 0; variant < 3; ++variant) {
        out.push_back({TemplatePath("Decorate", "hill_" + std::to_string(variant)), Hill(variant, base)});
    }
    for (int variant = 0; variant < 2; ++variant) {
        out.push_back({TemplatePath("Decorate", "cloud_" + std::to_string(variant)), Cloud(variant)});
    }
    out.push_back({TemplatePath("Decorate", "weather"), Weather(BaseIsland)});
    // Besides the trees, the weather is what differs by island here, as it carries the particles,
    // fog and ambient light.
    for (int island = 0; island < IslandCount; ++island) {
        out.push_back({VariantPath("Decorate", "weather", island), Weather(island)});
    }
    out.push_back({TemplatePath("Decorate", "tomb"), Tomb()});
    out.push_back({TemplatePath("Decorate", "decorateUfo"), DecorateUfo()});
    out.push_back({TemplatePath("Decorate", "easterEggTree"), EasterEggTree()});
}

} // namespace models
