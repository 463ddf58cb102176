#include "models/Animal.h"

#include "pictures/AnimalLook.h"

#include <string>

namespace models {
namespace {

using pictures::AnimalLook;
using pictures::Colour;
using pictures::Ears;

const Colour Horn = Colour::Hex(0xf1e3c8);
const Colour Cheek = Colour::Hex(0xff8fab);

// Both sides of the head: +z is the animal's left.
constexpr std::array<double, 2> Sides{1.0, -1.0};

std::string Sided(const char* name, double side) {
    return std::string(name) + (side > 0.0 ? "L" : "R");
}

// Ears in the head's own units (its sphere has radius 0.5).
void AddEars(json& head, const AnimalLook& look) {
    for (const double s : Sides) {
        switch (look.EarKind) {
        case Ears::Round: {
            json& ear = AddChild(
                head, Part(Sided("ear", s), "Sphere", look.Fur, {-0.08, 0.4, s * 0.3}, {0.16, 0.34, 0.34}));
            AddChild(ear, Part("inner", "Sphere", look.Trim, {0.3, -0.02, 0.0}, {0.6, 0.6, 0.6}));
            break;
        }
        case Ears::Pointed: {
            json& ear = AddChild(head, Part(Sided("ear", s), "Cone", look.Fur, {-0.02, 0.5, s * 0.24},
                                            {0.26, 0.42, 0.24}, {s * 18.0, 0.0, 0.0}));
            AddChild(ear, Part("inner", "Cone", look.Trim, {0.22, -0.08, 0.0}, {0.6, 0.7, 0.6}));
            break;
        }
        case Ears::Long: {
            json& ear = AddChild(head, Part(Sided("ear", s), "Sphere", look.Fur, {-0.06, 0.78, s * 0.17},
                                            {0.17, 0.72, 0.22}, {s * 12.0, 0.0, 0.0}));
            AddChild(ear, Part("inner", "Sphere", look.Trim, {0.3, 0.0, 0.0}, {0.5, 0.8, 0.55}));
            break;
        }
        case Ears::Floppy:
            AddChild(head, Part(Sided("ear", s), "Sphere", look.Fur.Shade(-0.25), {-0.04, 0.08, s * 0.47},
                                {0.22, 0.58, 0.2}, {s * -18.0, 0.0, 0.0}));
            break;
        case Ears::Horns:
            AddChild(head, Part(Sided("horn", s), "Cone", Horn, {0.02, 0.52, s * 0.2}, {0.16, 0.46, 0.16},
                                {s * 22.0, 0.0, 0.0}));
            AddChild(head, Part(Sided("ear", s), "Sphere", look.Fur, {-0.06, 0.18, s * 0.48},
                                {0.12, 0.18, 0.3}, {s * 25.0, 0.0, 0.0}));
            break;
        case Ears::None:
        case Ears::Beak:
            break;
        }
    }
}

json BuildHead(const AnimalLook& look) {
    json head = Part("head", "Sphere", look.Fur, {0.42, 0.5, 0.0}, {0.9, 0.9, 0.9});
    AddChild(head, Part("snout", "Sphere", look.Belly, {0.38, -0.14, 0.0}, {0.38, 0.32, 0.46}));
    if (look.EarKind == Ears::Beak) {
        // Points forward (+x) out of the snout.
        AddChild(head,
                 Part("beak", "Cone", look.Trim, {0.56, -0.1, 0.0}, {0.2, 0.3, 0.2}, {0.0, 0.0, -90.0}));
    } else {
        AddChild(head, Part("nose", "Sphere", pictures::Ink, {0.56, -0.06, 0.0}, {0.14, 0.11, 0.17}));
    }
    for (const double s : Sides) {
        json& eye = AddChild(
            head, Part(Sided("eye", s), "Sphere", pictures::Ink, {0.36, 0.1, s * 0.2}, {0.13, 0.17, 0.13}));
        AddChild(eye, Part("shine", "Sphere", pictures::White, {0.32, 0.22, 0.0}, {0.4, 0.35, 0.4}));
        AddChild(head, Part(Sided("cheek", s), "Sphere", Mix(look.Fur, Cheek, 0.7), {0.3, -0.12, s * 0.33},
                            {0.1, 0.11, 0.13}));
    }
    if (look.Spotted) {
        AddChild(head, Part("spot", "Sphere", look.Trim, {0.0, 0.42, -0.22}, {0.24, 0.1, 0.22}));
    }
    AddEars(head, look);
    return head;
}

// The tail hangs from a pivot at the back of the body; the run cycle wags the pivot.
json BuildTail(const AnimalLook& look) {
    json tail = Object("tail", {-0.47, 0.06, 0.0});
    switch (look.EarKind) {
    case Ears::Round:
        AddChild(tail, Part("tip", "Sphere", look.Fur, {-0.06, 0.03, 0.0}, {0.26, 0.26, 0.26}));
        break;
    case Ears::Pointed:
        AddChild(tail,
                 Part("tip", "Capsule", look.Fur, {-0.14, 0.2, 0.0}, {0.13, 0.24, 0.13}, {0.0, 0.0, 35.0}));
        AddChild(tail, Part("end", "Sphere", look.Belly, {-0.28, 0.41, 0.0}, {0.17, 0.17, 0.17}));
        break;
    case Ears::Long:
        AddChild(tail, Part("tip", "Sphere", look.Belly.Shade(0.5), {-0.05, 0.06, 0.0}, {0.3, 0.3, 0.3}));
        break;
    case Ears::Floppy:
        AddChild(tail,
                 Part("tip", "Capsule", look.Fur, {-0.12, 0.13, 0.0}, {0.12, 0.18, 0.12}, {0.0, 0.0, 50.0}));
        break;
    case Ears::Horns:
        AddChild(tail, Part("tip", "Cylinder", look.Fur, {-0.05, -0.1, 0.0}, {0.06, 0.14, 0.06},
                            {0.0, 0.0, -20.0}));
        AddChild(tail, Part("end", "Sphere", look.Fur.Shade(-0.35), {-0.1, -0.26, 0.0}, {0.14, 0.16, 0.14}));
        break;
    case Ears::None:
        AddChild(tail,
                 Part("tip", "Capsule", look.Fur, {-0.16, -0.04, 0.0}, {0.12, 0.26, 0.12}, {0.0, 0.0, 70.0}));
        break;
    case Ears::Beak:
        AddChild(tail, Part("tip", "Sphere", look.Fur.Shade(-0.2), {-0.08, 0.1, 0.0}, {0.3, 0.12, 0.26},
                            {0.0, 0.0, -25.0}));
        break;
    }
    return tail;
}

// A leg swings from a pivot at the hip; its paw reaches the ground.
json BuildLeg(const std::string& name, double x, double side, const AnimalLook& look) {
    json leg = Object(name, {x, -0.3, side * 0.22});
    AddChild(leg, Part("paw", "Capsule", look.Fur.Shade(-0.18), {0.0, -0.17, 0.0}, {0.21, 0.17, 0.21}));
    return leg;
}

} // namespace

json BuildAnimalView(int typeId) {
    const AnimalLook look = pictures::LookOfType(typeId);
    json view = Object("view", {0.0, ViewHeight, 0.0}, {0, 0, 0}, {ViewScale, ViewScale, ViewScale});
    AddComponent(view, Renderer("Sphere", look.Fur));
    AddChild(view, Part("belly", "Sphere", look.Belly, {0.18, -0.1, 0.0}, {0.72, 0.74, 0.8}));
    if (look.Spotted) {
        AddChild(view, Part("spotA", "Sphere", look.Trim, {-0.12, 0.42, 0.16}, {0.3, 0.12, 0.28}));
        AddChild(view, Part("spotB", "Sphere", look.Trim, {-0.3, 0.3, -0.2}, {0.22, 0.12, 0.22}));
    }
    AddChild(view, BuildHead(look));
    AddChild(view, BuildTail(look));
    AddChild(view, BuildLeg("legFL", 0.2, 1.0, look));
    AddChild(view, BuildLeg("legFR", 0.2, -1.0, look));
    AddChild(view, BuildLeg("legBL", -0.2, 1.0, look));
    AddChild(view, BuildLeg("legBR", -0.2, -1.0, look));
    return view;
}

json BuildHubAnimalView(int typeId) {
    const AnimalLook look = pictures::LookOfType(typeId);
    // Sitting: the body rests on the ground, the head a little higher than in a run.
    json view = Object("view", {0.0, ViewHeight * 0.8, 0.0}, {0, 0, 0}, {ViewScale, ViewScale, ViewScale});
    AddComponent(view, Renderer("Sphere", look.Fur));
    json& head = AddChild(view, Part("head", "Sphere", look.Fur, {0.36, 0.55, 0.0}, {0.9, 0.9, 0.9}));
    AddChild(head, Part("snout", "Sphere", look.Belly, {0.38, -0.14, 0.0}, {0.38, 0.32, 0.46}));
    for (const double s : Sides) {
        AddChild(head,
                 Part(Sided("eye", s), "Sphere", pictures::Ink, {0.38, 0.1, s * 0.2}, {0.13, 0.17, 0.13}));
    }
    if (look.EarKind == Ears::Beak) {
        AddChild(head,
                 Part("beak", "Cone", look.Trim, {0.56, -0.1, 0.0}, {0.2, 0.3, 0.2}, {0.0, 0.0, -90.0}));
    }
    json ears = Object("ears");
    AddEars(ears, look);
    for (json& ear : ears["Children"]) {
        ear.erase("Children");
        AddChild(head, std::move(ear));
    }
    json tail = BuildTail(look);
    json& tip = tail["Children"][0];
    tip.erase("Children");
    AddChild(view, Object("tail", {-0.47, 0.06, 0.0}))["Children"].push_back(std::move(tip));
    return view;
}

} // namespace models
