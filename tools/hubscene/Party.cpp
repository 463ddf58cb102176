// The party island in the middle of the hub: a running track of three lanes from west to
// east with a checkered finish, a podium of three places behind it, balloons and bunting,
// the race rig whose lanes the race clips move, and the two party effects.
#include "hubscene/HubParts.h"

#include <string>

namespace hubscene {
namespace {

// Grass and Track colour large surfaces, while Line is shared by the lane markings, posts,
// strings, tent walls and podium marks, so a change to it shows in all of them.
const Colour Grass = Colour::Hex(0x9bd770);
const Colour Track = Colour::Hex(0xe76f51);
const Colour Line = Colour::Hex(0xffffff);
const Colour Ink = pictures::Ink;
// Look picks from this list by `% 4`, `side * 2` and `3 - side`, so those expressions have to
// change with its length; a shorter list would be read past its end.
const Colour Balloons[] = {Colour::Hex(0xef476f), Colour::Hex(0xffd166), Colour::Hex(0x06d6a0),
                           Colour::Hex(0x118ab2)};

// The hub models stand under the anchors at scale 0.18 turned (0, -90, -90): these anchors
// turn them upright, running east on the lanes and facing the camera on the podium, at
// about the size they have on their islands.
constexpr double AnchorScale = 7.0;
constexpr Vec LaneTurn{-90.0, 90.0, 0.0};
constexpr Vec PodiumTurn{-90.0, 150.0, 0.0};

json Look() {
    json look = Object("Look");
    AddChild(look, Part("top", "Cylinder", Grass, {0, -0.2, 0}, {IslandWidth + 1.0, 0.2, IslandWidth + 1.0}));
    AddChild(look, Part("shore", "Cylinder", Grass.Shade(-0.3f), {0, -0.55, 0},
                        {IslandWidth + 2.2, 0.25, IslandWidth + 2.2}));
    AddChild(look, Part("shallows", "Cylinder", Shallows, {0, -0.78, 0},
                        {IslandWidth + 5.0, 0.01, IslandWidth + 5.0}));
    AddChild(look, Part("track", "Box", Track, {0, 0.02, 0}, {12.0, 0.04, 5.0}));
    // Four lines bound three lanes: z -2.4, -0.8, 0.8 and 2.4 leave lane middles at -1.6, 0 and
    // 1.6, which is where BuildPartyIsland puts the lane anchors. Change both together.
    for (int i = 0; i < 4; ++i) {
        AddChild(look, Part("lane" + std::to_string(i), "Box", Line, {0, 0.05, -2.4 + 1.6 * i},
                            {12.0, 0.02, 0.08}));
    }
    AddChild(look, Part("start", "Box", Line, {-4.6, 0.05, 0}, {0.15, 0.02, 4.8}));
    // Twelve rows of 0.4 fill z -2.4 to 2.4, and two columns of 0.2 fill x 4.45 to 4.85. The
    // parity of row plus column alternates the colours, and `i * 2 + column` numbers the tiles 0
    // to 23 without a repeat.
    for (int i = 0; i < 12; ++i) {
        for (int column = 0; column < 2; ++column) {
            const bool dark = (i + column) % 2 == 0;
            AddChild(look, Part("check" + std::to_string(i * 2 + column), "Box", dark ? Ink : Line,
                                {4.55 + 0.2 * column, 0.05, -2.2 + 0.4 * i}, {0.2, 0.02, 0.4}));
        }
    }
    // The reference points into `look`. Finish with it before `look` gets its next child, since a
    // growing json array may move its elements; the balloon bunches and tents below keep to the
    // same order.
    json& arch = AddChild(look, Object("finishArch", {4.65, 0, 0}));
    AddChild(arch, Part("postN", "Cylinder", Line, {0, 1.4, 2.7}, {0.2, 1.4, 0.2}));
    AddChild(arch, Part("postS", "Cylinder", Line, {0, 1.4, -2.7}, {0.2, 1.4, 0.2}));
    AddChild(arch, Part("banner", "Box", Colour::Hex(0xffd166), {0, 2.85, 0}, {0.2, 0.6, 5.6}));
    // The banner is 0.2 thick, so its west face is at x -0.1; the band, 0.02 thick at -0.11, lies
    // flush on that face, towards the oncoming runners.
    AddChild(arch, Part("band", "Box", Track, {-0.11, 2.85, 0}, {0.02, 0.2, 5.0}));
    for (int i = 0; i < 4; ++i) {
        const double x = i < 2 ? -6.2 : 6.2;
        const double z = i % 2 == 0 ? -4.0 : 4.0;
        json& bunch = AddChild(look, Object("balloons" + std::to_string(i), {x * 0.9, 0, z}));
        for (int b = 0; b < 3; ++b) {
            const double dx = (b - 1) * 0.35;
            AddChild(bunch, Part("string" + std::to_string(b), "Cylinder", Line, {dx * 0.5, 0.9, 0},
                                 {0.03, 0.9, 0.03}));
            AddChild(bunch, Part("balloon" + std::to_string(b), "Sphere", Balloons[(i + b) % 4],
                                 {dx, 2.0 + 0.2 * b, 0}, {0.55, 0.7, 0.55}));
        }
    }
    // Two striped tents and flower beds at the south edge, where the crowd comes from.
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? -4.2 : 4.2;
        json& tent = AddChild(look, Object("tent" + std::to_string(side), {x, 0, -5.0}));
        AddChild(tent, Part("walls", "Cylinder", Line, {0, 0.6, 0}, {1.8, 0.6, 1.8}));
        // Slightly wider than the walls (1.82 against 1.8), or the walls would hide it.
        AddChild(tent, Part("stripe", "Cylinder", Balloons[side * 2], {0, 0.6, 0}, {1.82, 0.2, 1.82}));
        AddChild(tent, Part("roof", "Cone", Balloons[side * 2], {0, 1.75, 0}, {2.3, 1.1, 2.3}));
        AddChild(tent, Part("pennant", "Cone", Balloons[1], {0, 2.5, 0}, {0.25, 0.5, 0.25}));
        AddChild(look, Part("flowers" + std::to_string(side), "Sphere", Colour::Hex(0x57cc99),
                            {side == 0 ? -1.4 : 1.4, 0.15, -5.6}, {1.8, 0.6, 1.0}));
        AddChild(look, Part("bloom" + std::to_string(side), "Sphere", Balloons[3 - side],
                            {side == 0 ? -1.2 : 1.6, 0.45, -5.7}, {0.35, 0.25, 0.35}));
    }
    // The podium's blocks: the winner's in the middle.
    const Colour medals[] = {Colour::Hex(0xffd166), Colour::Hex(0xced4da), Colour::Hex(0xe0a370)};
    // BuildPartyIsland repeats these heights and x positions for the podium anchors. If only one
    // copy changes, the winners float above their blocks or sink into them.
    const double heights[] = {1.5, 1.05, 0.7};
    const double xs[] = {0.0, -1.7, 1.7};
    for (int place = 0; place < 3; ++place) {
        AddChild(look, Part("podium" + std::to_string(place), "Box", medals[place],
                            {xs[place], heights[place] / 2, 4.6}, {1.6, heights[place], 1.6}));
        // The block's south face is at z 4.6 - 0.8 = 3.8, and the mark lies flush on it. Its width
        // tells the places apart: 0.18, 0.30 and 0.42.
        AddChild(look, Part("mark" + std::to_string(place), "Box", Line,
                            {xs[place], heights[place] * 0.55, 3.79}, {0.18 + 0.12 * place, 0.5, 0.02}));
    }
    return look;
}

// The scale multiplies that of the model below it: 0.18 * 7 = 1.26.
json Anchor(const std::string& name, Vec at, Vec turn) {
    return Object(name, at, turn, {AnchorScale, AnchorScale, AnchorScale});
}

// The turn of -90 about x points the node's z axis up. A looping effect uses either `rate` for a
// steady stream or `burst` for a puff every 1.4 seconds. Particles live 1.6 seconds, so two bursts
// can overlap: 40 + 40 just fits the limit of 80.
json Effect(const std::string& name, Vec at, const Colour& colour, double speed, int burst, double rate,
            double gravity) {
    json effect = Object(name, at, {-90, 0, 0});
    AddComponent(effect, {{"Type", "ParticleSystem"},
                          {"Loop", true},
                          {"Duration", 1.4},
                          {"StartLifetime", 1.6},
                          {"StartSpeed", speed},
                          {"StartSize", 0.35},
                          {"StartColor", models::ColourOf(colour)},
                          {"EmissionRate", rate},
                          {"BurstCount", burst},
                          {"GravityModifier", gravity},
                          {"ShapeAngle", 40.0},
                          {"MaxParticles", 80}});
    return effect;
}

} // namespace

json BuildPartyIsland() {
    json party = Object("PartyIsland", PartyPosition);
    AddDiscColliders(party, IslandWidth + 1.0);
    AddComponent(party, Tag("Island", PartyIslandId));
    AddChild(party, Look());
    json& race = AddChild(party, Object("Race"));
    AddComponent(race, {{"Type", "Animator"}, {"Controller", std::string(PartyRaceController)}});
    AddComponent(race, {{"Type", "PartyAnimatorController"}});
    for (int lane = 0; lane < 3; ++lane) {
        // Lanes 0, 1 and 2 run from north to south at z 1.6, 0 and -1.6, starting 0.6 behind the
        // start line at x -4.6. They hang below the node with the Animator, so that its clips can
        // reach them.
        AddChild(race, Anchor("Lane" + std::to_string(lane), {-5.2, 0.05, 1.6 - 1.6 * lane}, LaneTurn));
    }
    json& podium = AddChild(party, Object("Podium"));
    const double heights[] = {1.5, 1.05, 0.7};
    const double xs[] = {0.0, -1.7, 1.7};
    for (int place = 0; place < 3; ++place) {
        AddChild(podium,
                 Anchor("Place" + std::to_string(place), {xs[place], heights[place], 4.6}, PodiumTurn));
    }
    json& effects = AddChild(party, Object("Effects"));
    json& due =
        AddChild(effects, Effect("PartyDue", {0, 0.2, 0}, Colour::Hex(0xffd166), 3.0, 0, 18.0, -0.05));
    // Both effects are built switched off, so neither plays until something activates its node.
    SetActive(due, false);
    json& finished =
        AddChild(effects, Effect("RaceFinished", {0, 3.2, 4.6}, Colour::Hex(0xff5d8f), 5.0, 40, 0.0, 0.6));
    // The parent is already turned upright. With a second turn of -90 the gold would point south
    // along -z instead of up, so the child's own rotation is removed.
    AddChild(finished, Effect("gold", {0, 0, 0}, Colour::Hex(0xffe066), 4.0, 30, 0.0, 0.6))["Transform"]
        .erase("Rotation");
    SetActive(finished, false);
    return party;
}

} // namespace hubscene
