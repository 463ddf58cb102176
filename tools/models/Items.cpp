// The rewards on the course: the coin, the item box with its three kinds (gold box, big
// box, UFO), the box item (gold or egg), the special item (bullet or bomb), meat, the egg
// and the cages of the animals to catch. Each holds a trigger collider that the runner
// meets, on the sensor layer; the origin is on the ground.
#include "models/Course.h"
#include "models/CourseLook.h"
#include "models/CourseParts.h"

#include <cmath>
#include <string>

namespace models {
namespace {

using pictures::Colour;

const Colour Gold = Colour::Hex(0xffc300);
const Colour GoldLight = Colour::Hex(0xffe066);
const Colour Wood = Colour::Hex(0xa0522d);
const Colour Steel = Colour::Hex(0xadb5bd);
const Colour BoneWhite = Colour::Hex(0xf1ead8);

const Colour CoinGold = Colour::Hex(0xf4a800);
const Colour CoinFace = Colour::Hex(0xffcf33);
const Colour CoinStamp = Colour::Hex(0xe89b00);
const Colour ChestWood = Colour::Hex(0x8b4a24);
const Colour ChestLid = Colour::Hex(0xa65d2e);

// A part whose edges shine brightly in `rim`, for metal and lit glass.
json Shiny(const std::string& name, const std::string& mesh, const Colour& colour, const Colour& rim,
           Vec position, Vec scale, Vec rotation = {0, 0, 0}) {
    json part = Part(name, mesh, colour, position, scale, rotation);
    part["Components"][0]["RimColor"] = ColourOf(rim);
    return part;
}

// A thick gold coin on its edge with a raised face and a diamond stamped on both sides,
// turning about the vertical (its disc's animator keeps the tilt).
json Coin() {
    json coin = Object("coin");
    OnSensorLayer(coin);
    AddComponent(coin, SphereCollider({0, 0.9, 0}, 0.6, true));
    AddComponent(coin, {{"Type", "CoinCollider"}});
    json& disc = AddChild(coin, Shiny("disc", "Cylinder", CoinGold, Colour::Hex(0xfff3b0), {0, 0.9, 0},
                                      {1.0, 0.1, 1.0}, {0, 0, 90}));
    AddComponent(disc, Animator(CoinSpinController));
    AddChild(disc, Shiny("face", "Cylinder", CoinFace, pictures::White, {0, 0, 0}, {0.74, 1.2, 0.74}));
    AddChild(disc, Part("stamp", "Box", CoinStamp, {0, 0, 0}, {0.3, 2.7, 0.3}, {0, 45, 0}));
    return coin;
}

// A wooden treasure chest, its long side to the runner: a rounded lid, gold bands over
// body and lid, and a gold lock on the front.
json GoldBox() {
    json box = Object("GoldBox", {0, 0.45, 0});
    AddChild(box, Part("chest", "Box", ChestWood, {0, 0, 0}, {1.0, 0.9, 1.6}));
    AddChild(box, Part("lid", "Cylinder", ChestLid, {0, 0.45, 0}, {1.0, 0.8, 0.8}, {90, 0, 0}));
    for (const double z : {-0.55, 0.55}) {
        const std::string side = z < 0 ? "L" : "R";
        AddChild(box, Shiny("band" + side, "Box", Gold, pictures::White, {0, 0, z}, {1.06, 0.94, 0.16}));
        AddChild(box, Shiny("lidBand" + side, "Cylinder", Gold, pictures::White, {0, 0.45, z},
                            {1.06, 0.08, 0.86}, {90, 0, 0}));
    }
    AddChild(box, Shiny("rim", "Box", Gold, pictures::White, {0, 0.45, 0}, {1.06, 0.1, 1.66}));
    AddChild(box, Shiny("lock", "Box", GoldLight, pictures::White, {-0.54, 0.32, 0}, {0.12, 0.36, 0.3}));
    return box;
}

json BigBox() {
    json box = Part("BigBox", "Box", Colour::Hex(0x8338ec), {0, 0.9, 0}, {1.7, 1.5, 1.7});
    AddChild(box, Part("ribbonA", "Box", Colour::Hex(0xffbe0b), {0, 0, 0}, {1.04, 1.04, 0.2}));
    AddChild(box, Part("ribbonB", "Box", Colour::Hex(0xffbe0b), {0, 0, 0}, {0.2, 1.04, 1.04}));
    AddChild(box, Part("bow", "Sphere", Colour::Hex(0xffbe0b), {0, 0.6, 0}, {0.4, 0.3, 0.4}));
    return box;
}

// A wide silver saucer with a glowing dome, a ring of lights round its rim and a pale
// beam down to the ground, hovering by its animator.
json UfoKind() {
    json ufo = Object("Ufo", {0, 1.2, 0});
    AddComponent(ufo, Animator(ItemUfoController));
    AddChild(ufo, Shiny("saucer", "Sphere", Steel, pictures::White, {0, 0.3, 0}, {2.8, 0.6, 2.8}));
    AddChild(ufo, Part("band", "Cylinder", Colour::Hex(0x5c677d), {0, 0.3, 0}, {3.0, 0.05, 3.0}));
    AddChild(ufo, Shiny("dome", "Sphere", Colour::Hex(0x8cffda), pictures::White, {0, 0.62, 0},
                        {1.15, 0.85, 1.15}));
    for (int i = 0; i < 6; ++i) {
        const double angle = (i + 0.5) * 3.14159265358979 / 3.0;
        AddChild(ufo, Shiny("light" + std::to_string(i), "Sphere", Colour::Hex(i % 2 ? 0xffd60a : 0xff4d6d),
                            pictures::White, {1.5 * std::cos(angle), 0.3, 1.5 * std::sin(angle)},
                            {0.26, 0.26, 0.26}));
    }
    AddChild(ufo, Part("beam", "Cone", Colour::Hex(0xd8ffb0, 0.35f), {0, -0.45, 0}, {1.9, 1.5, 1.9}));
    return ufo;
}

json ItemBox() {
    json item = Object("item");
    SetTag(item, "Item");
    OnSensorLayer(item);
    AddComponent(item, BoxCollider({0, 0.9, 0}, {1.8, 1.8, 1.8}, true));
    AddComponent(item, {{"Type", "ItemCollider"}});
    AddChild(item, GoldBox());
    AddChild(item, BigBox());
    AddChild(item, UfoKind());
    return item;
}

json EggShape(const std::string& name, const Colour& shell, const Colour& spots, Vec position) {
    json egg = Part(name, "Sphere", shell, position, {0.9, 1.15, 0.9});
    AddChild(egg, Part("spotA", "Sphere", spots, {-0.35, 0.15, 0.15}, {0.3, 0.25, 0.3}));
    AddChild(egg, Part("spotB", "Sphere", spots, {-0.3, -0.2, -0.2}, {0.25, 0.2, 0.25}));
    return egg;
}

json BoxItem() {
    json item = Object("boxItem");
    SetTag(item, "BoxItem");
    OnSensorLayer(item);
    AddComponent(item, BoxCollider({0, 0.8, 0}, {1.6, 1.6, 1.6}, true));
    AddComponent(item, {{"Type", "BoxItemCollider"}});
    json gold = GoldBox();
    gold["Name"] = "Gold";
    AddChild(item, std::move(gold));
    AddChild(item, EggShape("Egg", Colour::Hex(0xfff1d0), Colour::Hex(0x52b788), {0, 0.7, 0}));
    return item;
}

json SpecialKind(const std::string& name, bool bomb, const CourseLook& look) {
    json kind = Object(name, {0, 1.0, 0});
    // The runners die to the bomb by its tag.
    if (bomb) {
        SetTag(kind, "SpecialItemBomb");
    }
    OnSensorLayer(kind);
    AddComponent(kind, Animator(SpinController));
    AddComponent(kind, SphereCollider({0, 0, 0}, 0.8, true));
    AddComponent(kind, {{"Type", "SpecialItemCollider"}, {"SpecialItemType", bomb ? 1 : 0}});
    if (bomb) {
        // A round black bomb with a shine, a metal cap and a lit fuse, so that on snow it is
        // not taken for a hole.
        AddChild(kind, Shiny("ball", "Sphere", Colour::Hex(0x2b2d42), Colour::Hex(0x8d99ae), {0, 0, 0},
                             {1.2, 1.2, 1.2}));
        AddChild(kind, Part("shine", "Sphere", Colour::Hex(0xc9d1e0), {-0.3, 0.3, 0.22}, {0.22, 0.3, 0.22}));
        AddChild(kind, Shiny("cap", "Cylinder", Steel, pictures::White, {0, 0.6, 0}, {0.42, 0.1, 0.42}));
        AddChild(kind, Part("fuse", "Cylinder", Colour::Hex(0xd9b38c), {0.08, 0.84, 0}, {0.1, 0.2, 0.1},
                            {0, 0, -25}));
        AddChild(kind, Shiny("spark", "Sphere", Colour::Hex(0xffb703), Colour::Hex(0xfff3b0), {0.2, 1.07, 0},
                             {0.38, 0.38, 0.38}));
    } else {
        AddChild(kind,
                 Part("shell", "Capsule", Colour::Hex(0x6c757d), {0, 0, 0}, {0.7, 0.6, 0.7}, {0, 0, 90}));
        AddChild(kind, Part("nose", "Cone", look.Accent, {0.8, 0, 0}, {0.6, 0.5, 0.6}, {0, 0, -90}));
        AddChild(kind, Part("star", "Sphere", Colour::Hex(0xffd60a), {0, 0.42, 0}, {0.3, 0.12, 0.3}));
    }
    return kind;
}

json SpecialItem(const CourseLook& look) {
    json item = Object("specialItem");
    SetTag(item, "SpecialItem");
    AddChild(item, SpecialKind("Bullet", false, look));
    AddChild(item, SpecialKind("Bomb", true, look));
    return item;
}

// A roast drumstick lying across the lane: a browned, tapering joint on a white bone that
// ends in two knobs.
json Meat() {
    json meat = Object("meat");
    SetTag(meat, "Meat");
    json& piece = AddChild(meat, Object("meat", {0, 0.75, 0}, {0, 65, -18}));
    OnSensorLayer(piece);
    AddComponent(piece, SphereCollider({0, 0, 0}, 0.7, true));
    AddComponent(piece, {{"Type", "MeatCollider"}});
    const Colour roast = Colour::Hex(0xb5561f);
    AddChild(piece, Part("flesh", "Sphere", roast, {0.25, 0, 0}, {1.1, 0.85, 0.85}));
    AddChild(piece, Part("taper", "Sphere", roast.Shade(-0.12f), {-0.3, 0, 0}, {0.7, 0.55, 0.55}));
    AddChild(piece, Part("crisp", "Sphere", Colour::Hex(0xe07a3a), {0.3, 0.25, 0.05}, {0.7, 0.4, 0.55}));
    AddChild(piece, Part("bone", "Cylinder", BoneWhite, {-0.75, 0, 0}, {0.2, 0.3, 0.2}, {0, 0, 90}));
    AddChild(piece, Part("knobA", "Sphere", BoneWhite, {-1.08, 0, 0.12}, {0.3, 0.3, 0.3}));
    AddChild(piece, Part("knobB", "Sphere", BoneWhite, {-1.08, 0, -0.12}, {0.3, 0.3, 0.3}));
    return meat;
}

json Egg(const CourseLook& look) {
    json egg = Object("egg");
    AddComponent(egg, SphereCollider({0, 0.7, 0}, 0.6, true));
    AddChild(egg, Part("nest", "Cylinder", Wood, {0, 0.12, 0}, {1.2, 0.12, 1.2}));
    AddChild(egg, EggShape("shell", Mix(Colour::Hex(0xfff8e7), look.Accent, 0.3f), look.Accent, {0, 0.7, 0}));
    return egg;
}

// A square barred cage round the spot where the animal waits, on the first child: a floor,
// four corner posts, two bars on each side and an open grille on top.
json Cage(const std::string& id, const std::string& tag, bool found) {
    json cage = Object(id);
    SetTag(cage, tag);
    json& frame = AddChild(cage, Object("cage"));
    AddComponent(frame, BoxCollider({0, 1.0, 0}, {2.2, 2.0, 2.2}, true));
    const Colour bars = found ? Gold : Colour::Hex(0x6c757d);
    const Colour rim = found ? pictures::White : Colour::Hex(0xdee2e6);
    constexpr double Half = 1.15;
    constexpr double Height = 2.4;
    AddChild(frame, Part("floor", "Box", Wood, {0, 0.08, 0}, {2.5, 0.16, 2.5}));
    int beam = 0;
    for (const double side : {-Half, Half}) {
        AddChild(frame, Shiny("beam" + std::to_string(beam++), "Box", bars.Shade(-0.15f), rim,
                              {side, Height, 0}, {0.16, 0.16, 2.46}));
        AddChild(frame, Shiny("beam" + std::to_string(beam++), "Box", bars.Shade(-0.15f), rim,
                              {0, Height, side}, {2.46, 0.16, 0.16}));
    }
    int post = 0;
    for (const double x : {-Half, Half}) {
        for (const double z : {-Half, Half}) {
            AddChild(frame, Shiny("post" + std::to_string(post++), "Box", bars.Shade(-0.1f), rim,
                                  {x, Height / 2, z}, {0.16, Height, 0.16}));
        }
    }
    int bar = 0;
    for (const double along : {-Half / 3, Half / 3}) {
        for (const double side : {-Half, Half}) {
            AddChild(frame, Shiny("bar" + std::to_string(bar++), "Cylinder", bars, rim,
                                  {side, Height / 2, along}, {0.09, Height / 2, 0.09}));
            AddChild(frame, Shiny("bar" + std::to_string(bar++), "Cylinder", bars, rim,
                                  {along, Height / 2, side}, {0.09, Height / 2, 0.09}));
        }
        AddChild(frame, Shiny("bar" + std::to_string(bar++), "Box", bars, rim, {along, Height, 0},
                              {0.08, 0.08, 2.4}));
    }
    return cage;
}

} // namespace

void AddItems(Assets& out) {
    const CourseLook base = CourseLookOf(BaseIsland);
    out.push_back({TemplatePath("Item", "coin"), Coin()});
    out.push_back({TemplatePath("Item", "item"), ItemBox()});
    out.push_back({TemplatePath("Item", "boxItem"), BoxItem()});
    out.push_back({TemplatePath("Item", "meat"), Meat()});
    out.push_back({TemplatePath("Item", "characterCageFinded"),
                   Cage("characterCageFinded", "CharacterCageFinded", true)});
    out.push_back({TemplatePath("Item", "characterCageUnfinded"),
                   Cage("characterCageUnfinded", "CharacterCageUnfinded", false)});
    out.push_back({TemplatePath("Item", "specialItem"), SpecialItem(base)});
    out.push_back({TemplatePath("Item", "egg"), Egg(base)});
    for (int island = 0; island < IslandCount; ++island) {
        const CourseLook look = CourseLookOf(island);
        out.push_back({VariantPath("Item", "specialItem", island), SpecialItem(look)});
        out.push_back({VariantPath("Item", "egg", island), Egg(look)});
    }
}

} // namespace models
