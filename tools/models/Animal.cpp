/*
 * Turns the look of a character type into a json tree of primitive parts. The root sphere is the
 * body itself, and the marks, head, tail and legs hang from it, so they inherit its place and
 * scale; parts of the head are nested once more and measured in head units. The two builders at
 * the end share these helpers and choose a posture first, because neck and head must be placed
 * from the same one. +x is forward and +y up, so a positive turn about z leans a part's top
 * backward. No state is kept between calls.
 */
#include "models/Animal.h"

#include "pictures/AnimalLook.h"

#include <string>

namespace models {
namespace {

using pictures::AnimalLook;
using pictures::Colour;
using pictures::Ears;
using pictures::Tail;

// Shared by horns, the nose horn and tusks; curled horns use a shaded variant of it.
const Colour Horn = Colour::Hex(0xf1e3c8);
const Colour Antler = Colour::Hex(0xc9a26e);
const Colour CombRed = Colour::Hex(0xe63946);

// Both sides of the head: +z is the animal's left.
constexpr std::array<double, 2> Sides{1.0, -1.0};

// Gives the two mirrored parts different names under one parent, so that a path can reach either:
// "ear" with 1.0 becomes "earL", with -1.0 "earR".
std::string Sided(const char* name, double side) {
    return std::string(name) + (side > 0.0 ? "L" : "R");
}

// Ears follow the legs: with DarkLimbs both take the trim colour.
Colour EarColour(const AnimalLook& look) {
    return look.Has(pictures::DarkLimbs) ? look.Trim : look.Fur;
}

// Ears in the head's own units (its sphere has radius 0.5).
void AddEars(json& head, const AnimalLook& look) {
    // Only the round, pointed, long and floppy ears use this factor; the other kinds keep their
    // size even when BigEars is set.
    const double big = look.Has(pictures::BigEars) ? 1.45 : 1.0;
    const Colour fur = EarColour(look);
    for (const double s : Sides) {
        switch (look.EarKind) {
        case Ears::Round:
            // The centre lies about 0.5 from the head's, on its surface, so half of the ear is
            // sunk in and no gap shows. A turn of s * 10 about x tips the top outward on either
            // side.
            AddChild(head, Part(Sided("ear", s), "Sphere", fur, {-0.08, 0.4, s * 0.3},
                                {0.16, 0.34 * big, 0.34 * big}, {s * 10.0, 0.0, 0.0}));
            break;
        case Ears::Pointed:
            // A bigger cone is also raised, here from 0.5 to 0.545, so that its extra height shows
            // above the crown instead of sinking into it.
            AddChild(head, Part(Sided("ear", s), "Cone", fur, {-0.02, 0.5 + 0.1 * (big - 1.0), s * 0.24},
                                {0.26 * big, 0.42 * big, 0.24 * big}, {s * 18.0, 0.0, 0.0}));
            break;
        case Ears::Long:
            // With big ears the centre rises by 0.09 (0.78 to 0.87) while half the height grows by
            // 0.162. The rise is kept smaller than the growth so that the root stays inside the
            // head.
            AddChild(head, Part(Sided("ear", s), "Sphere", fur, {-0.06, 0.78 + 0.2 * (big - 1.0), s * 0.17},
                                {0.17, 0.72 * big, 0.22}, {s * 12.0, 0.0, 0.0}));
            break;
        case Ears::Floppy:
            // Hangs beside the head, so a bigger ear moves outward instead of up: 0.47 becomes
            // 0.515. The turn has the opposite sign to the upright ears' and swings the lower end
            // away from the cheek.
            AddChild(head, Part(Sided("ear", s), "Sphere", fur.Shade(-0.25),
                                {-0.04, 0.08, s * (0.47 + 0.1 * (big - 1.0))}, {0.22 * big, 0.58 * big, 0.2},
                                {s * -18.0, 0.0, 0.0}));
            break;
        case Ears::Side:
            AddChild(head,
                     Part(Sided("ear", s), "Sphere", look.Trim, {-0.02, 0.06, s * 0.5}, {0.16, 0.3, 0.3}));
            break;
        case Ears::Horns:
            // This kind adds two parts a side: the horn on the crown and a small ear below it,
            // which keeps the ear colour.
            AddChild(head, Part(Sided("horn", s), "Cone", Horn, {0.02, 0.52, s * 0.2}, {0.16, 0.46, 0.16},
                                {s * 22.0, 0.0, 0.0}));
            AddChild(head, Part(Sided("ear", s), "Sphere", fur, {-0.06, 0.18, s * 0.48}, {0.12, 0.18, 0.3},
                                {s * 25.0, 0.0, 0.0}));
            break;
        case Ears::Antlers:
            // A beam leaning out and back with one tine forward: a branch from any side.
            AddChild(head, Part(Sided("antler", s), "Capsule", Antler, {-0.05, 0.72, s * 0.3},
                                {0.08, 0.3, 0.08}, {s * 30.0, 0.0, 12.0}));
            AddChild(head, Part(Sided("tine", s), "Capsule", Antler, {0.12, 0.86, s * 0.36},
                                {0.07, 0.16, 0.07}, {s * 20.0, 0.0, -45.0}));
            break;
        // The quarter turn about x lays the cylinder's axis across the head, so its round face
        // looks sideways.
        case Ears::Curled:
            // A round coil beside each cheek, as wide as the head is from behind.
            AddChild(head, Part(Sided("horn", s), "Cylinder", Horn.Shade(-0.25), {-0.04, 0.2, s * 0.48},
                                {0.5, 0.08, 0.5}, {90.0, 0.0, 0.0}));
            break;
        // A beak is chosen through the ear kind but drawn by AddFace, so nothing is added here.
        case Ears::None:
        case Ears::Beak:
            break;
        }
    }
}

// The front of the face: snout or beak, eyes, and the face's marks.
void AddFace(json& head, const AnimalLook& look, bool withNose) {
    // The patch reaches x = 0.24 + 0.3 = 0.54, just past the head's 0.5, and is narrower than the
    // head, so the fur still frames it.
    if (look.Has(pictures::Face)) {
        AddChild(head, Part("face", "Sphere", look.Belly, {0.24, -0.02, 0.0}, {0.6, 0.7, 0.78}));
    }
    // A beak replaces the whole snout: the Muzzle and Snout flags and withNose have no effect on
    // such a head.
    if (look.EarKind == Ears::Beak) {
        const bool pouch = look.Has(pictures::Pouch);
        // Points forward (+x) out of the face.
        AddChild(head, Part("beak", "Cone", look.Trim, {pouch ? 0.78 : 0.56, -0.1, 0.0},
                            {0.2, pouch ? 0.8 : 0.3, 0.2}, {0.0, 0.0, -90.0}));
        // The pouch hangs below the long beak. The beak's length is its y scale, because the turn
        // lays that axis forward; with a pouch it grows from 0.3 to 0.8 and the centre moves out
        // to match.
        if (pouch) {
            AddChild(head,
                     Part("pouch", "Sphere", look.Trim.Shade(0.3), {0.62, -0.26, 0.0}, {0.5, 0.22, 0.2}));
        }
    } else {
        // A muzzle is longer, narrower and further forward. Its tip is at 0.46 + 0.275 = 0.735
        // against 0.38 + 0.19 = 0.57 for the short snout, and the round nose below follows at 0.74
        // or 0.56. Change these numbers together or the nose sinks in or floats.
        const bool muzzle = look.Has(pictures::Muzzle);
        AddChild(head, Part("snout", "Sphere", look.Belly, {muzzle ? 0.46 : 0.38, -0.14, 0.0},
                            {muzzle ? 0.55 : 0.38, 0.32, muzzle ? 0.36 : 0.46}));
        // The disc is turned so that its flat face looks forward. It doesn't depend on withNose,
        // so the hub animal has it too.
        if (look.Has(pictures::Snout)) {
            AddChild(head, Part("nose", "Cylinder", look.Trim, {0.56, -0.1, 0.0}, {0.26, 0.05, 0.32},
                                {0.0, 0.0, 90.0}));
        } else if (withNose) {
            AddChild(head, Part("nose", "Sphere", pictures::Ink, {muzzle ? 0.74 : 0.56, -0.06, 0.0},
                                {0.14, 0.11, 0.17}));
        }
    }
    // The patches end at x = 0.4 and the ordinary eyes at 0.425, so the eyes still stand out in
    // front of them.
    if (look.Has(pictures::Mask)) {
        for (const double s : Sides) {
            AddChild(head,
                     Part(Sided("patch", s), "Sphere", look.Trim, {0.3, 0.1, s * 0.21}, {0.2, 0.26, 0.22}));
        }
    }
    const bool top = look.Has(pictures::TopEyes);
    for (const double s : Sides) {
        if (top) {
            // Bulging on the crown, the outline's two bumps from behind.
            json& eye = AddChild(head, Part(Sided("eye", s), "Sphere", look.Belly.Shade(0.6),
                                            {0.1, 0.42, s * 0.22}, {0.28, 0.28, 0.28}));
            // Measured in the eye's units, so it follows the eye's size. Its front is at 0.3 +
            // 0.25 = 0.55, a little outside the eye's surface at 0.5; any further back and it
            // would vanish inside.
            AddChild(eye, Part("pupil", "Sphere", pictures::Ink, {0.3, 0.1, 0.0}, {0.5, 0.55, 0.55}));
        } else {
            AddChild(head, Part(Sided("eye", s), "Sphere", pictures::Ink, {0.36, 0.1, s * 0.2},
                                {0.13, 0.17, 0.13}));
        }
    }
}

// The marks are independent and may be combined; a look with none of these flags leaves the head
// unchanged. Only the tusks look at a second flag.
void AddHeadMarks(json& head, const AnimalLook& look) {
    if (look.Has(pictures::Wool)) {
        AddChild(head, Part("tuft", "Sphere", look.Fur, {-0.04, 0.4, 0.0}, {0.6, 0.34, 0.62}));
    }
    if (look.Has(pictures::Mane)) {
        // Thin across the head and tall, a crest whose top leans back toward the neck.
        AddChild(head,
                 Part("mane", "Sphere", look.Trim, {-0.3, 0.22, 0.0}, {0.42, 0.9, 0.16}, {0.0, 0.0, 25.0}));
    }
    if (look.Has(pictures::Comb)) {
        AddChild(head, Part("comb", "Sphere", CombRed, {0.06, 0.55, 0.0}, {0.34, 0.28, 0.1}));
    }
    if (look.Has(pictures::Stripe)) {
        // Its top is at 0.52, just 0.02 above the crown, so a lower centre or a thinner stripe
        // would disappear into the head.
        AddChild(head, Part("stripe", "Sphere", look.Belly, {0.05, 0.46, 0.0}, {0.85, 0.12, 0.18}));
    }
    if (look.Has(pictures::NoseHorn)) {
        AddChild(head,
                 Part("noseHorn", "Cone", Horn, {0.52, 0.16, 0.0}, {0.2, 0.44, 0.2}, {0.0, 0.0, -25.0}));
    }
    if (look.Has(pictures::Trunk)) {
        // The lower end swings forward, away from the chest.
        AddChild(head,
                 Part("trunk", "Capsule", look.Fur, {0.56, -0.44, 0.0}, {0.2, 0.36, 0.2}, {0.0, 0.0, 18.0}));
    }
    if (look.Has(pictures::Tusks)) {
        for (const double s : Sides) {
            // A cone's tip points up before it is turned. Beside a trunk, -150 aims it down and 30
            // degrees forward, clear of the trunk; without one, 175 lets it hang almost straight
            // down.
            AddChild(head, Part(Sided("tusk", s), "Cone", Horn, {0.5, -0.38, s * 0.18}, {0.1, 0.4, 0.1},
                                {0.0, 0.0, look.Has(pictures::Trunk) ? -150.0 : 175.0}));
        }
    }
    if (look.Has(pictures::Teeth)) {
        AddChild(head, Part("teeth", "Box", pictures::White, {0.54, -0.3, 0.0}, {0.05, 0.14, 0.16}));
    }
    if (look.Has(pictures::Beard)) {
        AddChild(head,
                 Part("beard", "Cone", look.Trim, {0.34, -0.5, 0.0}, {0.16, 0.3, 0.16}, {0.0, 0.0, 180.0}));
    }
}

// Where the head sits on the body, in the view's units, and how big it is; and the neck
// that lifts it, when the type has one.
struct Posture {
    // Centre of the head, measured from the centre of the body, whose radius is 0.5.
    Vec Head;
    // Diameter in view units, and the scale of everything on the head: an ear 0.5 up in head units
    // sits 0.45 above the head's centre at size 0.9.
    double HeadSize;
    // Centre of the neck. Left empty for looks without one, and read only when the Neck flag is
    // set.
    Vec Neck;
    // Degrees about z; negative leans the top forward.
    double NeckTilt;
};

// In a run the head leads: forward on a neck that leans forward, over an upright body, low
// on a low one.
Posture RunPosture(const AnimalLook& look) {
    // The first match wins, so a look with both Neck and Upright gets the neck's posture, and
    // Upright goes before Low.
    if (look.Has(pictures::Neck)) {
        return {{0.62, 1.18, 0.0}, 0.75, {0.5, 0.72, 0.0}, -20.0};
    }
    if (look.Has(pictures::Upright)) {
        return {{0.14, 0.8, 0.0}, 0.85, {}, 0.0};
    }
    if (look.Has(pictures::Low)) {
        return {{0.52, 0.2, 0.0}, 0.85, {}, 0.0};
    }
    // The head's centre is about 0.65 from the body's, well under the sum of the radii (0.5 +
    // 0.45), so the two spheres overlap and no neck is needed.
    return {{0.42, 0.5, 0.0}, 0.9, {}, 0.0};
}

// Sitting in its hub slot the animal keeps to its round footprint: the head over the front
// of the body, a neck straight up.
Posture HubPosture(const AnimalLook& look) {
    // Upright and Low make no difference here; such animals sit like the rest.
    if (look.Has(pictures::Neck)) {
        return {{0.36, 1.05, 0.0}, 0.8, {0.3, 0.62, 0.0}, 0.0};
    }
    return {{0.36, 0.55, 0.0}, 0.9, {}, 0.0};
}

// The posture must be the one given to AddBodyMarks. withNose controls just the round ink nose,
// which the hub leaves out.
json BuildHead(const AnimalLook& look, const Posture& posture, bool withNose) {
    const double size = posture.HeadSize;
    // The scale is uniform so that the turned parts hung on the head aren't skewed by it.
    json head = Part("head", "Sphere", look.Fur, posture.Head, {size, size, size});
    AddFace(head, look, withNose);
    // One spot, off to the right. Masked faces go without it.
    if (look.Spotted && !look.Has(pictures::Mask)) {
        AddChild(head, Part("spot", "Sphere", look.Trim, {0.0, 0.42, -0.22}, {0.24, 0.1, 0.22}));
    }
    AddHeadMarks(head, look);
    AddEars(head, look);
    return head;
}

// The marks of the body, in the view's units: what changes its outline from behind.
void AddBodyMarks(json& view, const AnimalLook& look, const Posture& posture) {
    // The flag tested here is the one that makes the posture fill in Neck and NeckTilt, so the
    // values are set whenever they are used.
    if (look.Has(pictures::Neck)) {
        // From the top of the chest up to the head.
        AddChild(view, Part("neck", "Capsule", look.Fur, posture.Neck, {0.24, 0.36, 0.24},
                            {0.0, 0.0, posture.NeckTilt}));
    }
    if (look.Has(pictures::Hump)) {
        // Rises to 0.7, above the body's top at 0.5.
        AddChild(view, Part("hump", "Sphere", look.Fur, {-0.08, 0.48, 0.0}, {0.5, 0.44, 0.44}));
    }
    if (look.Has(pictures::Wool)) {
        // The lumps use a lighter or darker tone than the fur so that they stand out from the
        // body. The side ones reach 0.54 from the middle, past the body's 0.5, and so widen the
        // outline.
        const Colour wool = look.Fur.Shade(0.1);
        AddChild(view, Part("woolL", "Sphere", wool, {-0.18, 0.26, 0.26}, {0.56, 0.56, 0.56}));
        AddChild(view, Part("woolR", "Sphere", wool, {-0.18, 0.26, -0.26}, {0.56, 0.56, 0.56}));
        AddChild(view, Part("woolTop", "Sphere", wool, {0.08, 0.4, 0.0}, {0.6, 0.5, 0.6}));
    }
    if (look.Has(pictures::Shell)) {
        // Wider than the body but raised by 0.14: it spans -0.3 to 0.58 in height, which leaves
        // the underside of the body showing below.
        AddChild(view, Part("shell", "Sphere", look.Trim, {-0.06, 0.14, 0.0}, {1.14, 0.88, 1.1}));
    }
    if (look.Has(pictures::Spikes)) {
        // All three spikes lean their tips backward; the side pair leans outward as well.
        AddChild(view,
                 Part("spikeTop", "Cone", look.Trim, {-0.1, 0.5, 0.0}, {0.26, 0.42, 0.26}, {0.0, 0.0, 35.0}));
        for (const double s : Sides) {
            AddChild(view, Part(Sided("spike", s), "Cone", look.Trim, {-0.2, 0.32, s * 0.3},
                                {0.22, 0.38, 0.22}, {s * 40.0, 0.0, 40.0}));
        }
    }
    if (look.Has(pictures::Wings)) {
        const Colour wing = look.Fur.Shade(-0.15);
        for (const double s : Sides) {
            // The lower edge stands off the body and the rear end hangs lower than the front.
            AddChild(view, Part(Sided("wing", s), "Sphere", wing, {-0.06, 0.08, s * 0.47}, {0.66, 0.4, 0.14},
                                {s * -15.0, 0.0, 15.0}));
        }
    }
    if (look.Has(pictures::Claws)) {
        for (const double s : Sides) {
            // The front ends turn in toward each other. BuildLeg tests the same flag and sets the
            // legs wider.
            AddChild(view, Part(Sided("claw", s), "Sphere", look.Trim, {0.56, 0.06, s * 0.44},
                                {0.44, 0.3, 0.26}, {0.0, s * 25.0, 0.0}));
        }
    }
    // A shell or wool would cover these spots, which stand only about 0.02 out of the body.
    if (look.Spotted && !look.Has(pictures::Shell) && !look.Has(pictures::Wool)) {
        AddChild(view, Part("spotA", "Sphere", look.Trim, {-0.12, 0.42, 0.16}, {0.3, 0.12, 0.28}));
        AddChild(view, Part("spotB", "Sphere", look.Trim, {-0.3, 0.3, -0.2}, {0.22, 0.12, 0.22}));
    }
}

// The tail hangs from a pivot at the back of the body; the run cycle wags the pivot.
json BuildTail(const AnimalLook& look, double pivot) {
    // The parts below are placed relative to this pivot, so turning it moves the whole tail. The
    // caller chooses how far back it sits.
    json tail = Object("tail", {pivot, 0.06, 0.0});
    const Colour fur = look.Fur;
    switch (look.TailKind) {
    // The empty pivot is still returned, so "tail" exists for every look and a path to it stays
    // valid.
    case Tail::None:
        break;
    case Tail::Stub:
        AddChild(tail, Part("tip", "Sphere", fur, {-0.06, 0.03, 0.0}, {0.24, 0.24, 0.24}));
        break;
    case Tail::Bushy:
        AddChild(tail, Part("tip", "Sphere", fur, {-0.24, 0.16, 0.0}, {0.56, 0.3, 0.32}, {0.0, 0.0, -30.0}));
        AddChild(tail, Part("end", "Sphere", look.Belly, {-0.5, 0.32, 0.0}, {0.22, 0.22, 0.22}));
        break;
    // In a run the top is at 0.06 + 0.92 + 0.15 = 1.13, against 0.95 for a head in the ordinary
    // posture.
    case Tail::Plume:
        // Curls up over the back, taller than the head seen from behind.
        AddChild(tail, Part("tip", "Sphere", fur, {-0.12, 0.48, 0.0}, {0.38, 0.86, 0.42}, {0.0, 0.0, 12.0}));
        AddChild(tail, Part("end", "Sphere", fur.Shade(0.12), {0.02, 0.92, 0.0}, {0.34, 0.3, 0.38}));
        break;
    case Tail::Thin:
        AddChild(tail, Part("tip", "Capsule", fur.Shade(-0.1), {-0.2, 0.14, 0.0}, {0.08, 0.3, 0.08},
                            {0.0, 0.0, 55.0}));
        break;
    case Tail::Ringed:
        // Rings of fur and trim up and back.
        AddChild(tail, Part("tip", "Sphere", fur, {-0.14, 0.12, 0.0}, {0.24, 0.24, 0.24}));
        AddChild(tail, Part("ring", "Sphere", look.Trim, {-0.28, 0.32, 0.0}, {0.22, 0.22, 0.22}));
        AddChild(tail, Part("end", "Sphere", fur, {-0.38, 0.54, 0.0}, {0.2, 0.2, 0.2}));
        break;
    case Tail::Paddle:
        AddChild(tail, Part("tip", "Sphere", fur.Shade(-0.4), {-0.26, -0.22, 0.0}, {0.56, 0.1, 0.36}));
        break;
    // A short slanted piece with a trim-coloured ball above it suggests the curl.
    case Tail::Curly:
        AddChild(tail, Part("tip", "Capsule", fur, {-0.08, 0.1, 0.0}, {0.07, 0.12, 0.07}, {0.0, 0.0, 60.0}));
        AddChild(tail, Part("end", "Sphere", look.Trim, {-0.12, 0.22, 0.0}, {0.12, 0.12, 0.12}));
        break;
    case Tail::Pom:
        AddChild(tail, Part("tip", "Sphere", look.Belly.Shade(0.5), {-0.05, 0.06, 0.0}, {0.3, 0.3, 0.3}));
        break;
    case Tail::Tuft:
        AddChild(tail,
                 Part("tip", "Cylinder", fur, {-0.05, -0.1, 0.0}, {0.06, 0.14, 0.06}, {0.0, 0.0, -20.0}));
        AddChild(tail, Part("end", "Sphere", fur.Shade(-0.35), {-0.1, -0.26, 0.0}, {0.14, 0.16, 0.14}));
        break;
    case Tail::Flowing:
        // The negative turn sends the lower end backward, so the tail trails down behind; the thin
        // tail's positive turn points its upper end back instead.
        AddChild(tail, Part("tip", "Capsule", look.Trim, {-0.2, -0.16, 0.0}, {0.16, 0.36, 0.12},
                            {0.0, 0.0, -35.0}));
        break;
    case Tail::Fan:
        AddChild(tail, Part("tip", "Sphere", fur.Shade(-0.2), {-0.2, 0.2, 0.0}, {0.36, 0.12, 0.4},
                            {0.0, 0.0, -35.0}));
        break;
    // The chain comes forward again: the sting is 0.4 ahead of the pivot, which puts it near x =
    // -0.07 in a run, over the middle of the back, aimed forward and down.
    case Tail::Sting:
        // Segments arching up over the back to the sting.
        AddChild(tail, Part("tip", "Sphere", fur, {-0.06, 0.3, 0.0}, {0.24, 0.26, 0.24}));
        AddChild(tail, Part("arch", "Sphere", fur, {0.0, 0.6, 0.0}, {0.22, 0.24, 0.22}));
        AddChild(tail, Part("end", "Sphere", fur, {0.22, 0.8, 0.0}, {0.2, 0.2, 0.2}));
        AddChild(tail,
                 Part("sting", "Cone", look.Trim, {0.4, 0.76, 0.0}, {0.12, 0.22, 0.12}, {0.0, 0.0, -120.0}));
        break;
    }
    return tail;
}

// A leg swings from a pivot at the hip; its paw (or flipper) reaches the ground. The front
// legs of an upright animal are its arms, hanging at its sides.
json BuildLeg(const std::string& name, bool front, double side, const AnimalLook& look) {
    // Flippers are tested before Upright, so an upright animal with flippers gets them in front as
    // well. In view units the ground is at -ViewHeight / ViewScale, about -0.64; the offsets of
    // pivot and paw are fitted to that and need adjusting if either constant changes.
    const Colour colour = look.Has(pictures::DarkLimbs) ? look.Trim : look.Fur.Shade(-0.18);
    if (look.Has(pictures::Flippers)) {
        json leg = Object(name, {front ? 0.24 : -0.3, -0.3, side * 0.3});
        AddChild(leg, Part("paw", "Sphere", colour, {0.0, -0.26, 0.0}, {0.36, 0.08, 0.22}));
        return leg;
    }
    if (front && look.Has(pictures::Upright)) {
        // The pivot is at shoulder height, 0.2 above the body's centre, so the arm ends well short
        // of the ground.
        json arm = Object(name, {0.18, 0.2, side * 0.42});
        AddChild(arm, Part("paw", "Capsule", colour, {0.0, -0.2, 0.0}, {0.16, 0.22, 0.16}));
        return arm;
    }
    // Low and clawed animals stand wider. The condition covers both flags: either one gives 0.36.
    const double spread = look.Has(pictures::Low) || look.Has(pictures::Claws) ? 0.36 : 0.22;
    json leg = Object(name, {front ? 0.2 : -0.2, -0.3, side * spread});
    AddChild(leg, Part("paw", "Capsule", colour, {0.0, -0.17, 0.0}, {0.21, 0.17, 0.21}));
    return leg;
}

// Wool and shell shape the body in their own way, so the belly patch is left out under them. Only
// the run view asks.
bool HasBelly(const AnimalLook& look) {
    return !look.Has(pictures::Wool) && !look.Has(pictures::Shell);
}

} // namespace

// The number of marks varies with the look, so the head, tail and legs have no fixed child index
// and have to be found by name.
json BuildAnimalView(int typeId) {
    const AnimalLook look = pictures::LookOfType(typeId);
    // The body's radius is 0.33 in model units, so its underside is 0.09 above the ground and the
    // legs bridge the gap.
    json view = Object("view", {0.0, ViewHeight, 0.0}, {0, 0, 0}, {ViewScale, ViewScale, ViewScale});
    AddComponent(view, Renderer("Sphere", look.Fur));
    if (HasBelly(look)) {
        // Pushed forward to x = 0.54, it shows on the chest but stays inside the body at the back.
        AddChild(view, Part("belly", "Sphere", look.Belly, {0.18, -0.1, 0.0}, {0.72, 0.74, 0.8}));
    }
    const Posture posture = RunPosture(look);
    AddBodyMarks(view, look, posture);
    AddChild(view, BuildHead(look, posture, true));
    AddChild(view, BuildTail(look, -0.47));
    // The name must agree with the two arguments: F is front = true, L is side 1.0.
    AddChild(view, BuildLeg("legFL", true, 1.0, look));
    AddChild(view, BuildLeg("legFR", true, -1.0, look));
    AddChild(view, BuildLeg("legBL", false, 1.0, look));
    AddChild(view, BuildLeg("legBR", false, -1.0, look));
    return view;
}

json BuildHubAnimalView(int typeId) {
    const AnimalLook look = pictures::LookOfType(typeId);
    // Sitting: the body rests on the ground, a little smaller than in a run so that the
    // marks stay inside its slot; the tail tucked in.
    const double scale = HubViewScale;
    // BuildEduCharacterController animates this node and repeats this height and scale as its rest
    // pose. Change one without the other and the animal jumps when its animation starts.
    json view = Object("view", {0.0, ViewHeight * 0.8, 0.0}, {0, 0, 0}, {scale, scale, scale});
    AddComponent(view, Renderer("Sphere", look.Fur));
    const Posture posture = HubPosture(look);
    AddBodyMarks(view, look, posture);
    AddChild(view, BuildHead(look, posture, false));
    // The pivot is 0.34 back instead of 0.47, inside the body, which shortens what sticks out.
    AddChild(view, BuildTail(look, -0.34));
    return view;
}

} // namespace models
