// The hazards on the ground: boulders of four sizes in every rock folder's palette, the
// bull, crab, chomper, shark, magma, water hole, meteor, mammoth, skeletons, volcano and bullet. The
// kinds that wake when the runner comes near hold their near trigger on the first child,
// a box across the ground ahead of them (towards -x; the chomper's along its +z, as it
// turns to the runner), and their animator on the root.
#include "models/Course.h"
#include "models/CourseLook.h"
#include "models/CourseParts.h"

#include <string>

namespace models {
namespace {

using pictures::Colour;

const Colour Horn = Colour::Hex(0xf8f4e3);
const Colour Bone = Colour::Hex(0xdccfb0);
const Colour Ink = pictures::Ink;
const Colour Glow = Colour::Hex(0xff7b00);
const Colour Ember = Colour::Hex(0xffb703);

// Main, shadow and highlight colours of the boulders in one rock folder, and the colour of
// what grows or lies on top of them. Each folder dresses the islands that load it (the
// theme's rock path): the first the city and the beach, "normal_rock" the farm, forest,
// junkyard and desert, "haibian_rock" the canyon and "huoshan_rock" the snow.
struct RockPalette {
    Colour Main;
    Colour Dark;
    Colour Light;
    Colour Top;
    // How much of the top it covers: snow lies wide, moss and sand in a patch.
    double Cover = 0.55;
};

RockPalette PaletteOf(std::string_view folder) {
    if (folder == "bingchuan_xuedi_rock") {
        return {Colour::Hex(0xa39e93), Colour::Hex(0x77726a), Colour::Hex(0xc9c3b6), Colour::Hex(0xd8cfb8)};
    }
    if (folder == "haibian_rock") {
        return {Colour::Hex(0xb5653a), Colour::Hex(0x8a4526), Colour::Hex(0xd98b5f), Colour::Hex(0xe9b98a)};
    }
    if (folder == "huoshan_rock") {
        return {Colour::Hex(0x5d6873), Colour::Hex(0x3c444d), Colour::Hex(0x8895a3), Colour::Hex(0xf4f8fc),
                0.75};
    }
    if (folder == "candy_rock") {
        return {Colour::Hex(0xff99c8), Colour::Hex(0xe56b9f), Colour::Hex(0xfff0f6), Colour::Hex(0xa0e7e5)};
    }
    if (folder == "shenhua_rock") {
        return {Colour::Hex(0x9d8fc4), Colour::Hex(0x6c5b9e), Colour::Hex(0xc3b8e6), Colour::Hex(0xffd166)};
    }
    if (folder == "haidi_rock") {
        return {Colour::Hex(0x4f8a8b), Colour::Hex(0x2f5d62), Colour::Hex(0x7fb3b0), Colour::Hex(0xff8fa3)};
    }
    if (folder == "xuexiao_rock") {
        return {Colour::Hex(0xb5651d), Colour::Hex(0x8a4b16), Colour::Hex(0xd99050), Colour::Hex(0xf2e8cf)};
    }
    return {Colour::Hex(0x7d838a), Colour::Hex(0x52575e), Colour::Hex(0xa8a296), Colour::Hex(0x5b7f3f)};
}

// The contacts of a part that a runner knocks away: its effect for `seconds` and a thud.
json KnockAway(const char* type, const char* effect, double seconds) {
    return {{"Type", type},
            {"ColliderEffectName", effect},
            {"ColliderEffectTime", seconds},
            {"ColliderAudioType", "CharacterHitStone"}};
}

// A boulder on its body child: a stone of slanted faces in two shades, a darker chunk at
// its foot and a patch of moss, sand or snow lying on top.
json Rock(int size, std::string_view folder) {
    static constexpr double Radii[4] = {0.7, 1.1, 1.6, 2.4};
    static constexpr const char* Tags[4] = {"RockS", "RockM", "RockL", "RockX"};
    static constexpr const char* Breaks[4] = {"rockDeadEffectS", "rockDeadEffectM", "rockDeadEffectL",
                                              "rockDeadEffectX"};
    const double r = Radii[size];
    const RockPalette palette = PaletteOf(folder);
    json rock = Object(std::string(RockIds[static_cast<std::size_t>(size)]));
    SetTag(rock, "Obstacle");
    json& body = AddChild(rock, Object("body", {0, r * 0.8, 0}));
    SetTag(body, Tags[size]);
    AddComponent(body, SphereCollider({0, 0, 0}, r * 0.95, true));
    AddComponent(body, KnockAway("RockCollider", Breaks[size], 1.0));
    // Each size leans its own way, so that a row of rocks does not repeat one shape.
    const double turn = 35.0 * size;
    AddChild(body, Part("chunk", "Box", palette.Dark, {-0.45 * r, -0.4 * r, 0.45 * r},
                        {0.7 * r, 0.55 * r, 0.65 * r}, {-14, -25 + turn, 22}));
    // Blocks turned corner up inside a squashed frame: the squash skews them into a stone of
    // many slanted faces.
    json& mass =
        AddChild(body, Object("mass", {0, -0.1 * r, 0}, {0, turn, 0}, {1.55 * r, 0.95 * r, 1.35 * r}));
    AddChild(mass, Part("stone", "Box", palette.Main, {0, 0, 0}, {0.9, 0.9, 0.9}, {40, 45, 25}));
    AddChild(mass,
             Part("facet", "Box", palette.Light, {0.12, 0.08, -0.14}, {0.72, 0.72, 0.72}, {-30, 10, 50}));
    // A smaller patch sits higher, nearer the stone's top corner, so that it still shows.
    const double cover = palette.Cover;
    AddChild(mass, Part("top", "Sphere", palette.Top, {0.1, 0.53 + 0.25 * (0.75 - cover), -0.1},
                        {cover, 0.28, 0.9 * cover}));
    return rock;
}

// Ahead of the object across the ground; `reach` metres before it.
json NearTrigger(double reach) {
    json near = Object("near");
    SetTag(near, "NearTrigger");
    OnSensorLayer(near);
    AddComponent(near, BoxCollider({-reach, 1.5, 0}, {4.0, 2.8, 16.0}, true));
    AddComponent(near, {{"Type", "NearTriggerCollider"}});
    return near;
}

json WithNearTrigger(const std::string& name, const std::string& tag, double reach,
                     std::string_view controller = HazardController) {
    json object = Object(name);
    SetTag(object, tag);
    AddComponent(object, Animator(controller));
    AddChild(object, NearTrigger(reach));
    return object;
}

json Bull(const CourseLook& look) {
    json bull = Object("bull");
    SetTag(bull, "Bull");
    json& flyer = AddChild(bull, Object("bull"));
    AddComponent(flyer, Animator(BullFlyController));
    AddComponent(flyer, SphereCollider({0, 1.0, 0}, 1.0, true));
    AddComponent(flyer, {{"Type", "BullCollider"}});
    json& body = AddChild(flyer, Object("body", {0, 1.0, 0}));
    AddComponent(body, Animator(BullRunController));
    const Colour hide = Colour::Hex(0x7f4f24);
    AddChild(body, Part("torso", "Sphere", hide, {0, 0, 0}, {2.2, 1.3, 1.3}));
    json& head = AddChild(body, Part("head", "Sphere", hide.Shade(-0.2f), {-1.15, 0.2, 0}, {0.9, 0.8, 0.8}));
    AddChild(head, Part("hornL", "Cone", pictures::White, {-0.1, 0.55, 0.6}, {0.32, 1.0, 0.32}, {55, 0, 0}));
    AddChild(head,
             Part("hornR", "Cone", pictures::White, {-0.1, 0.55, -0.6}, {0.32, 1.0, 0.32}, {-55, 0, 0}));
    AddChild(head, Part("ring", "Cylinder", look.Accent, {-0.45, -0.2, 0}, {0.25, 0.05, 0.25}, {0, 0, 90}));
    AddChild(body, Part("legs", "Box", hide.Shade(-0.35f), {0, -0.75, 0}, {1.5, 0.6, 0.9}));
    json& trailing = AddChild(bull, Object("trailing", {0.9, 0.2, 0}, {0, 90, 0}));
    AddComponent(trailing, Particles({.Loop = true,
                                      .Duration = 1.0,
                                      .Lifetime = 0.6,
                                      .Speed = 2.0,
                                      .Size = 0.5,
                                      .Colour = Colour::Hex(0xc9b18f, 0.7f),
                                      .Rate = 20.0,
                                      .Burst = 0,
                                      .Gravity = -0.1,
                                      .Angle = 30.0,
                                      .MaxParticles = 16}));
    return bull;
}

// The crab walks by its root's animator, which moves the body; the body carries its own
// contacts and a heavy body that physics takes over when it tips over a ground edge. It
// faces the runner (-x): a wide shell on three legs a side, two raised claws that the
// view's animator snaps (each turns about its shoulder) and two eyes on top.
json Crab() {
    json crab = WithNearTrigger("crab", "Crab", 14.0, CrabWalkController);
    json& body = AddChild(crab, Object("body", {0, 0.5, 0}));
    SetTag(body, "Crab");
    AddComponent(body, FrozenBody(1000.0));
    AddComponent(body, SphereCollider({0, 0, 0}, 0.8, true));
    AddComponent(body, {{"Type", "CrabCollider"}});
    json& view = AddChild(body, Object("view"));
    AddComponent(view, Animator(CrabController));
    const Colour shell = Colour::Hex(0xe63946);
    const Colour limb = shell.Shade(-0.25f);
    AddChild(view, Part("shell", "Sphere", shell, {0, 0.1, 0}, {1.2, 0.6, 1.7}));
    for (const double side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            const double x = -0.3 + 0.3 * i;
            AddChild(view,
                     Part("leg" + std::to_string(side < 0 ? i : i + 3), "Box", limb, {x, -0.2, side * 0.95},
                          {0.1, 0.1, 0.75}, {side * 35, 15.0 * (i - 1) * side, 0}));
        }
        // The claw's palm at the shoulder, two fingers open upwards in a V.
        json& claw = AddChild(view, Object(side < 0 ? "clawR" : "clawL", {-0.5, 0.1, side * 0.8}));
        const Colour pincer = shell.Shade(-0.08f);
        AddChild(claw, Part("palm", "Sphere", pincer, {-0.15, 0.2, side * 0.15}, {0.5, 0.55, 0.4}));
        AddChild(claw, Part("finger", "Cone", pincer, {-0.15, 0.62, side * 0.26}, {0.2, 0.5, 0.2},
                            {side * 25, 0, 0}));
        AddChild(claw, Part("thumb", "Cone", pincer, {-0.15, 0.58, side * 0.02}, {0.18, 0.42, 0.18},
                            {-side * 20, 0, 0}));
        AddChild(view, Part(side < 0 ? "eyeR" : "eyeL", "Sphere", pictures::White, {-0.4, 0.45, side * 0.22},
                            {0.2, 0.24, 0.2}));
        AddChild(view, Part(side < 0 ? "pupilR" : "pupilL", "Sphere", Ink, {-0.49, 0.48, side * 0.22},
                            {0.08, 0.1, 0.08}));
    }
    return crab;
}

// The chomper turns its whole copy to face the runner, so its mouth and its near trigger
// lie along its own +z: once turned, the trigger's box lies across the lanes ahead of it.
json Chomper(const CourseLook& look) {
    json chomper = Object("chomper");
    SetTag(chomper, "Chomper");
    AddComponent(chomper, Animator(ChomperController));
    AddComponent(chomper, {{"Type", "Chomper"}});
    json& near = AddChild(chomper, Object("near"));
    SetTag(near, "NearTrigger");
    OnSensorLayer(near);
    AddComponent(near, BoxCollider({0, 1.5, 14.0}, {16.0, 2.8, 4.0}, true));
    AddComponent(near, {{"Type", "NearTriggerCollider"}});
    json& plant = AddChild(chomper, Object("plant"));
    SetTag(plant, "Chomper");
    AddComponent(plant, SphereCollider({0, 1.6, 0}, 0.9, true));
    AddComponent(plant, {{"Type", "ChomperCollider"}});
    const Colour green = Mix(Colour::Hex(0x2dc653), look.Foliage, 0.3f);
    AddChild(plant, Part("stem", "Cylinder", green.Shade(-0.3f), {0, 0.6, 0}, {0.3, 0.6, 0.3}));
    AddChild(plant, Part("leaves", "Sphere", green.Shade(-0.15f), {0, 0.1, 0}, {1.8, 0.3, 1.8}));
    json& head = AddChild(plant, Part("head", "Sphere", green, {0, 1.7, 0}, {1.3, 1.3, 1.5}));
    AddChild(head, Part("mouth", "Sphere", Colour::Hex(0xd00000), {0, -0.05, 0.35}, {0.8, 0.35, 0.5}));
    AddChild(head, Part("teeth", "Box", pictures::White, {0, 0.12, 0.45}, {0.65, 0.1, 0.2}));
    AddChild(head, Part("spots", "Sphere", look.Accent, {0, 0.42, -0.1}, {0.4, 0.2, 0.4}));
    return chomper;
}

// A fin cutting across the ground as if it were water, with a ripple round it.
json Shark() {
    json shark = WithNearTrigger("shark", "Shark", 16.0);
    json& fish = AddChild(shark, Object("shark"));
    SetTag(fish, "Shark");
    AddComponent(fish, BoxCollider({0, 0.8, 0}, {2.4, 1.6, 1.0}, true));
    AddComponent(fish, {{"Type", "SharkCollider"}});
    const Colour grey = Colour::Hex(0x6c7a89);
    AddChild(fish, Part("ripple", "Cylinder", Colour::Hex(0x48cae4, 0.75f), {0, 0.02, 0}, {3.0, 0.02, 1.8}));
    AddChild(fish, Part("back", "Sphere", grey, {0, 0.15, 0}, {2.6, 0.5, 0.9}));
    AddChild(fish, Part("fin", "Cone", grey.Shade(-0.15f), {0.2, 0.9, 0}, {1.0, 1.4, 0.25}, {0, 0, 18}));
    return shark;
}

json Magma(const CourseLook& look) {
    json magma = WithNearTrigger("magma", "Magma", 12.0);
    json& pool = AddChild(magma, Object("magma"));
    SetTag(pool, "Magma");
    AddComponent(pool, BoxCollider({0, 0.3, 0}, {3.4, 0.6, 3.0}, true));
    const Colour glow = Mix(Glow, look.Accent, 0.15f);
    AddChild(pool, Part("lava", "Cylinder", glow, {0, 0.03, 0}, {3.6, 0.03, 3.2}));
    AddChild(pool, Part("core", "Cylinder", Ember, {0.2, 0.05, 0.1}, {1.6, 0.03, 1.4}));
    AddChild(pool, Part("crustA", "Sphere", Colour::Hex(0x3b2a26), {-0.8, 0.08, 0.9}, {1.2, 0.2, 0.9}));
    AddChild(pool, Part("crustB", "Sphere", Colour::Hex(0x2b1d1a), {0.9, 0.08, -0.8}, {1.0, 0.2, 1.1}));
    return magma;
}

// A round hole in the ground full of water, with a muddy rim and a few ripples: a runner
// that steps in drowns unless the water buff keeps it afloat.
json WaterHole() {
    json hole = Object("waterHole");
    SetTag(hole, "WaterHole");
    json& water = AddChild(hole, Object("water"));
    SetTag(water, "WaterHole");
    AddComponent(water, BoxCollider({0, 0.3, 0}, {2.6, 0.6, 2.6}, true));
    AddChild(water, Part("rim", "Cylinder", Colour::Hex(0x6b4f3a), {0, 0.015, 0}, {3.6, 0.015, 3.6}));
    AddChild(water, Part("pool", "Cylinder", Colour::Hex(0x1d6fb8), {0, 0.03, 0}, {3.1, 0.015, 3.1}));
    AddChild(water, Part("deep", "Cylinder", Colour::Hex(0x0b3d91), {0.1, 0.04, -0.1}, {1.9, 0.01, 1.9}));
    AddChild(water,
             Part("rippleA", "Cylinder", Colour::Hex(0x9ad1f5, 0.8f), {-0.5, 0.05, 0.6}, {0.8, 0.005, 0.8}));
    AddChild(water,
             Part("rippleB", "Cylinder", Colour::Hex(0x9ad1f5, 0.8f), {0.7, 0.05, -0.4}, {0.5, 0.005, 0.5}));
    return hole;
}

json Meteor() {
    json meteor = WithNearTrigger("meteor", "Meteor", 20.0, MeteorController);
    json& stone = AddChild(meteor, Object("meteor", {0, 9.0, 0}));
    SetTag(stone, "Meteor");
    AddComponent(stone, SphereCollider({0, 0, 0}, 1.2, true));
    AddChild(stone, Part("rock", "Sphere", Colour::Hex(0x3a3335), {0, 0, 0}, {2.2, 2.0, 2.1}));
    AddChild(stone, Part("glow", "Sphere", Glow, {0.3, 0.6, 0}, {1.4, 1.2, 1.5}));
    AddChild(stone, Part("tail", "Cone", Ember.WithAlpha(0.7f), {0.9, 1.4, 0}, {1.4, 2.8, 1.4}, {0, 0, -35}));
    AddChild(meteor, Part("mark", "Cylinder", Colour::Hex(0xd00000, 0.75f), {0, 0.02, 0}, {2.6, 0.01, 2.6}));
    return meteor;
}

json Mammoth() {
    json mammoth = WithNearTrigger("mammoth", "Mammoth", 18.0);
    json& beast = AddChild(mammoth, Object("mammoth"));
    SetTag(beast, "Mammoth");
    AddComponent(beast, BoxCollider({0, 2.0, 0}, {4.0, 4.0, 3.0}, true));
    AddComponent(beast, {{"Type", "MammothCollider"}});
    const Colour fur = Colour::Hex(0x7a4a2a);
    AddChild(beast, Part("torso", "Sphere", fur, {0.3, 2.4, 0}, {4.2, 3.4, 3.0}));
    json& head = AddChild(beast, Part("head", "Sphere", fur.Shade(-0.15f), {-1.9, 3.0, 0}, {1.8, 1.8, 1.7}));
    AddChild(head,
             Part("trunk", "Cylinder", fur.Shade(-0.2f), {-0.45, -0.7, 0}, {0.3, 0.6, 0.3}, {0, 0, -15}));
    AddChild(head, Part("tuskL", "Cone", Horn, {-0.45, -0.45, 0.35}, {0.2, 0.9, 0.2}, {0, 0, 120}));
    AddChild(head, Part("tuskR", "Cone", Horn, {-0.45, -0.45, -0.35}, {0.2, 0.9, 0.2}, {0, 0, 120}));
    AddChild(beast, Part("legs", "Box", fur.Shade(-0.3f), {0.3, 0.6, 0}, {2.8, 1.2, 2.2}));
    json& crack = AddChild(mammoth, Object("dimianchongzi"));
    json& dust = AddChild(crack, Object("rockDeadEffect", {-1.5, 0.2, 0}, {-90, 0, 0}));
    AddComponent(dust, Particles({.Lifetime = 0.8,
                                  .Speed = 4.0,
                                  .Size = 0.5,
                                  .Colour = Colour::Hex(0x9c8a74),
                                  .Burst = 20,
                                  .Gravity = 0.6,
                                  .Angle = 70.0,
                                  .MaxParticles = 24,
                                  .PlayOnAwake = false}));
    return mammoth;
}

json Skeletons() {
    json skeletons = Object("skeletons");
    SetTag(skeletons, "Skeletons");
    json& body = AddChild(skeletons, Object("body"));
    const auto bone = [&](const std::string& name, const std::string& mesh, Vec position, Vec scale,
                          Vec rotation) {
        // The hit box is the bone's child, so that a knock sinks the bone alone and the
        // skeletons' package, which puts the bones back, finds it again.
        json& part = AddChild(body, Part(name, mesh, Bone, position, scale, rotation));
        json& hit = AddChild(part, Object("hit"));
        SetTag(hit, "SkeletonsBody");
        AddComponent(hit, SphereCollider({0, 0, 0}, 0.5, true));
        AddComponent(hit, KnockAway("SkeletonCollider", "hitEffect", 1.0));
    };
    bone("skull", "Sphere", {-0.6, 0.45, 0.3}, {0.9, 0.8, 0.8}, {0, 0, 0});
    bone("ribs", "Box", {0.3, 0.25, 0}, {1.2, 0.5, 0.9}, {0, 10, 0});
    bone("boneA", "Cylinder", {0.4, 0.1, 0.9}, {0.18, 0.7, 0.18}, {90, 30, 0});
    bone("boneB", "Cylinder", {0.9, 0.1, -0.7}, {0.18, 0.6, 0.18}, {90, -40, 0});
    json& watch = AddChild(skeletons, Object("watch"));
    AddComponent(watch, HazardAnimator());
    AddChild(watch, NearTrigger(12.0));
    // Dark earth under the bones, so that they read on snow and sand too.
    AddChild(skeletons, Part("earth", "Cylinder", Colour::Hex(0x4a3b2f), {0.2, 0.02, 0}, {2.6, 0.02, 2.2}));
    return skeletons;
}

json Volcano(const CourseLook& look) {
    json volcano = Object("volcano");
    SetTag(volcano, "Volcano");
    const Colour slope = Mix(Colour::Hex(0x5c4033), look.Hill, 0.25f);
    AddChild(volcano, Part("cone", "Cone", slope, {0, 3.0, 0}, {8.0, 6.0, 8.0}));
    AddChild(volcano, Part("crater", "Cylinder", Glow, {0, 5.5, 0}, {2.2, 0.15, 2.2}));
    json& smoke = AddChild(volcano, Object("smoke", {0, 6.0, 0}, {-90, 0, 0}));
    AddComponent(smoke, Particles({.Loop = true,
                                   .Duration = 2.0,
                                   .Lifetime = 2.5,
                                   .Speed = 2.5,
                                   .Size = 1.2,
                                   .Colour = Colour::Hex(0x6c757d, 0.6f),
                                   .Rate = 6.0,
                                   .Burst = 0,
                                   .Gravity = -0.05,
                                   .Angle = 20.0,
                                   .MaxParticles = 20}));
    return volcano;
}

json Bullet(const CourseLook& look) {
    json bullet = Object("bullet");
    SetTag(bullet, "Bullet");
    json& shot = AddChild(bullet, Object("shot", {0, 1.2, 0}));
    AddComponent(shot, Animator(BulletController));
    AddComponent(shot, {{"Type", "BulletAnimatorController"}});
    AddComponent(shot, {{"Type", "BulletCollider"}});
    AddComponent(shot, SphereCollider({0, 0, 0}, 0.6, true));
    AddChild(shot, Part("shell", "Capsule", Colour::Hex(0x495057), {0, 0, 0}, {0.6, 0.6, 0.6}, {0, 0, 90}));
    AddChild(shot, Part("nose", "Cone", look.Accent, {0.75, 0, 0}, {0.55, 0.5, 0.55}, {0, 0, -90}));
    return bullet;
}

} // namespace

void AddHazards(Assets& out) {
    const CourseLook base = CourseLookOf(BaseIsland);
    for (int size = 0; size < 4; ++size) {
        const std::string_view id = RockIds[static_cast<std::size_t>(size)];
        out.push_back({TemplatePath("Obstacle", id), Rock(size, "normal_rock")});
        for (const std::string_view folder : RockFolders) {
            out.push_back(
                {"Prefab/Obstacle/rock/" + std::string(folder) + "/" + std::string(id), Rock(size, folder)});
        }
    }
    out.push_back({TemplatePath("Obstacle", "crab"), Crab()});
    out.push_back({TemplatePath("Obstacle", "shark"), Shark()});
    out.push_back({TemplatePath("Obstacle", "waterHole"), WaterHole()});
    out.push_back({TemplatePath("Obstacle", "meteor"), Meteor()});
    out.push_back({TemplatePath("Obstacle", "mammoth"), Mammoth()});
    out.push_back({TemplatePath("Obstacle", "skeletons"), Skeletons()});
    const auto themed = [&](std::string_view id, json (*build)(const CourseLook&)) {
        out.push_back({TemplatePath("Obstacle", id), build(base)});
        for (int island = 0; island < IslandCount; ++island) {
            out.push_back({VariantPath("Obstacle", id, island), build(CourseLookOf(island))});
        }
    };
    themed("bull", &Bull);
    themed("chomper", &Chomper);
    themed("magma", &Magma);
    themed("volcano", &Volcano);
    themed("bullet", &Bullet);
}

} // namespace models
