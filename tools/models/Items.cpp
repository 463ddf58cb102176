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

// A disc standing upright, facing the runner (its axis along x).
json Coin() {
    json coin = Object("coin");
    OnSensorLayer(coin);
    AddComponent(coin, SphereCollider({0, 0.9, 0}, 0.6, true));
    AddComponent(coin, {{"Type", "CoinCollider"}});
    json& disc = AddChild(coin, Part("disc", "Cylinder", Gold, {0, 0.9, 0}, {0.9, 0.06, 0.9}, {0, 0, 90}));
    AddChild(disc, Part("face", "Cylinder", GoldLight, {0, 0, 0}, {0.6, 1.2, 0.6}));
    return coin;
}

json GoldBox() {
    json box = Part("GoldBox", "Box", Gold, {0, 0.7, 0}, {1.3, 1.1, 1.3});
    AddChild(box, Part("lid", "Box", GoldLight, {0, 0.55, 0}, {1.08, 0.2, 1.08}));
    AddChild(box, Part("band", "Box", Wood, {0, 0, 0}, {1.04, 0.2, 1.04}));
    return box;
}

json BigBox() {
    json box = Part("BigBox", "Box", Colour::Hex(0x8338ec), {0, 0.9, 0}, {1.7, 1.5, 1.7});
    AddChild(box, Part("ribbonA", "Box", Colour::Hex(0xffbe0b), {0, 0, 0}, {1.04, 1.04, 0.2}));
    AddChild(box, Part("ribbonB", "Box", Colour::Hex(0xffbe0b), {0, 0, 0}, {0.2, 1.04, 1.04}));
    AddChild(box, Part("bow", "Sphere", Colour::Hex(0xffbe0b), {0, 0.6, 0}, {0.4, 0.3, 0.4}));
    return box;
}

json UfoKind() {
    json ufo = Object("Ufo", {0, 1.2, 0});
    AddComponent(ufo, Animator(ItemUfoController));
    AddChild(ufo, Part("saucer", "Sphere", Steel, {0, 0, 0}, {1.8, 0.45, 1.8}));
    AddChild(ufo, Part("dome", "Sphere", Colour::Hex(0x72efdd, 0.85f), {0, 0.25, 0}, {0.8, 0.6, 0.8}));
    AddChild(ufo, Part("lights", "Cylinder", Colour::Hex(0xff006e), {0, -0.1, 0}, {1.3, 0.04, 1.3}));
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
        AddChild(kind, Part("ball", "Sphere", Colour::Hex(0x22223b), {0, 0, 0}, {1.2, 1.2, 1.2}));
        AddChild(kind, Part("fuse", "Cylinder", Wood, {0, 0.7, 0}, {0.12, 0.2, 0.12}));
        AddChild(kind, Part("spark", "Sphere", Colour::Hex(0xffd60a), {0, 0.95, 0}, {0.25, 0.25, 0.25}));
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

json Meat() {
    json meat = Object("meat");
    SetTag(meat, "Meat");
    json& piece = AddChild(meat, Object("meat", {0, 0.8, 0}, {0, 0, 20}));
    OnSensorLayer(piece);
    AddComponent(piece, SphereCollider({0, 0, 0}, 0.7, true));
    AddComponent(piece, {{"Type", "MeatCollider"}});
    AddChild(piece, Part("flesh", "Sphere", Colour::Hex(0xc1121f), {0.15, 0, 0}, {1.0, 0.75, 0.75}));
    AddChild(piece, Part("bone", "Cylinder", BoneWhite, {-0.45, 0, 0}, {0.18, 0.35, 0.18}, {0, 0, 90}));
    AddChild(piece, Part("knob", "Sphere", BoneWhite, {-0.85, 0, 0}, {0.32, 0.32, 0.32}));
    return meat;
}

json Egg(const CourseLook& look) {
    json egg = Object("egg");
    AddComponent(egg, SphereCollider({0, 0.7, 0}, 0.6, true));
    AddChild(egg, Part("nest", "Cylinder", Wood, {0, 0.12, 0}, {1.2, 0.12, 1.2}));
    AddChild(egg, EggShape("shell", Mix(Colour::Hex(0xfff8e7), look.Accent, 0.3f), look.Accent, {0, 0.7, 0}));
    return egg;
}

// Bars around the spot where the animal waits, on the first child.
json Cage(const std::string& id, const std::string& tag, bool found) {
    json cage = Object(id);
    SetTag(cage, tag);
    json& frame = AddChild(cage, Object("cage"));
    AddComponent(frame, BoxCollider({0, 1.0, 0}, {2.2, 2.0, 2.2}, true));
    const Colour bars = found ? Gold : Wood;
    AddChild(frame, Part("floor", "Cylinder", bars.Shade(-0.2f), {0, 0.05, 0}, {2.2, 0.05, 2.2}));
    AddChild(frame, Part("roof", "Cone", found ? Colour::Hex(0xff595e) : bars.Shade(-0.1f), {0, 2.3, 0},
                         {2.4, 0.6, 2.4}));
    for (int i = 0; i < 6; ++i) {
        const double angle = i * 3.14159265358979 / 3.0;
        AddChild(frame, Part("bar" + std::to_string(i), "Cylinder", bars,
                             {std::cos(angle), 1.0, std::sin(angle)}, {0.1, 1.0, 0.1}));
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
