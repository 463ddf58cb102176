/*
 * Paints cartoon animals from an AnimalLook by laying simple shapes over one another, back to
 * front. DrawHead paints a head into a box; DrawCharacter paints backdrop, tail, body and feet,
 * then calls DrawHead on a smaller box for the head. Positions are fractions of the area, with v
 * growing downwards, and go through a Frame, so one set of numbers serves any size. The helpers
 * share no state beyond the canvas, which makes the order of calls the thing to keep: a later
 * shape hides what lies under it. DrawSilhouette stands apart and takes no look.
 */
#include "Animals.h"

#include "Frame.h"

#include <cmath>
#include <vector>

namespace pictures {

namespace {

// Horns, antlers and combs have the same colour whatever the animal, so they are fixed here and
// not in the table. Horn also serves for tusks and the nose horn.
const Colour Horn = Colour::Hex(0xf1e3c8);
const Colour Antler = Colour::Hex(0xc9a26e);
const Colour CombRed = Colour::Hex(0xe63946);

// The head's circle fills the frame's middle.
constexpr float HeadU = 0.5f;
// With the radius of 0.36 the head spans v 0.19 to 0.91, which leaves more room above it for ears
// than below. The offsets in the helpers are tuned to this circle and don't follow if it changes.
constexpr float HeadV = 0.55f;
constexpr float HeadRadius = 0.36f;

// Fills the shape over a rim of the edge colour.
void Outlined(Canvas& canvas, const Frame& f, const Shape& shape, const Colour& fill, const Colour& edge) {
    // The grown copy goes first; the fill then covers all but its outer 0.025, which stays as the
    // rim. In the other order the edge colour would bury the fill.
    canvas.Fill(Grow(shape, f.Len(0.025f)), edge);
    canvas.Fill(shape, fill);
}

Colour EarColour(const AnimalLook& look) {
    return look.Has(DarkLimbs) ? look.Trim : look.Fur;
}

// The ears (or horns, antlers) behind the head.
void DrawEars(Canvas& canvas, const Frame& f, const AnimalLook& look, const Colour& edge) {
    // Round, pointed and floppy ears read this factor.
    const float big = look.Has(BigEars) ? 1.35f : 1.0f;
    const Colour fur = EarColour(look);
    // Both sides share one set of numbers: at() takes a distance from the centre line, so u = 0.27
    // lands at 0.23 on the left and 0.77 on the right.
    for (const float side : {-1.0f, 1.0f}) {
        const auto at = [&](float u, float v) { return f.At(0.5f + side * u, v); };
        switch (look.EarKind) {
        case Ears::Round:
            Outlined(canvas, f, Circle(at(0.27f, 0.24f), f.Len(0.14f * big)), fur, edge);
            canvas.Fill(Circle(at(0.27f, 0.25f), f.Len(0.07f * big)), look.Trim);
            break;
        case Ears::Pointed: {
            // Big ears reach higher, as a smaller v is nearer the top: with big = 1.35 the tip
            // moves from 0.04 to 0.019, and outwards from 0.34 to 0.368. The inner triangle's tip
            // follows 0.1 below.
            const float tip = 0.04f - 0.06f * (big - 1.0f);
            Outlined(canvas, f,
                     Polygon({at(0.1f, 0.3f), at(0.34f + 0.08f * (big - 1.0f), tip), at(0.42f, 0.38f)}), fur,
                     edge);
            canvas.Fill(Polygon({at(0.19f, 0.28f), at(0.32f, tip + 0.1f), at(0.36f, 0.34f)}), look.Trim);
            break;
        }
        case Ears::Long:
            Outlined(canvas, f, Ellipse(at(0.17f, 0.16f), f.Len(0.08f), f.Len(0.2f)), fur, edge);
            canvas.Fill(Ellipse(at(0.17f, 0.18f), f.Len(0.04f), f.Len(0.14f)), look.Trim);
            break;
        case Ears::Floppy:
            // The ear reaches 0.44 from the centre line and the head, painted later, covers about
            // the inner 0.34, so a strip hangs beside the cheek. The darker shade sets it off from
            // the fur.
            Outlined(canvas, f,
                     Ellipse(at(0.34f + 0.04f * (big - 1.0f), 0.44f), f.Len(0.1f * big), f.Len(0.2f * big)),
                     fur.Shade(-0.25f), edge);
            break;
        case Ears::Side:
            Outlined(canvas, f, Circle(at(0.38f, 0.5f), f.Len(0.11f)), look.Trim, edge);
            break;
        case Ears::Horns:
            Outlined(canvas, f, Polygon({at(0.1f, 0.3f), at(0.22f, 0.22f), at(0.38f, 0.02f), at(0.3f, 0.3f)}),
                     Horn, edge);
            break;
        case Ears::Antlers: {
            const Shape antler =
                Union(Polyline({at(0.14f, 0.26f), at(0.3f, 0.12f), at(0.42f, 0.02f)}, f.Len(0.05f)),
                      Line(at(0.28f, 0.14f), at(0.24f, 0.02f), f.Len(0.045f)));
            Outlined(canvas, f, antler, Antler, edge);
            // Antlered heads get a small ear below each antler, in the usual ear colour.
            Outlined(canvas, f, Ellipse(at(0.34f, 0.32f), f.Len(0.09f), f.Len(0.05f)), fur, edge);
            break;
        }
        // Nothing to draw behind the head: curled horns lie over it and come from DrawFrontMarks,
        // and a beaked head gets its crest or comb from DrawBehindHead.
        case Ears::Curled:
        case Ears::None:
        case Ears::Beak:
            break;
        }
    }
}

// What stands out round the head, drawn behind it: neck, wool, spines, shell, mane, comb,
// pincers, bulging eyes.
void DrawBehindHead(Canvas& canvas, const Frame& f, const AnimalLook& look, const Colour& edge) {
    // In DrawCharacter the head's box is 0.42 high, so this piece ends near v 0.43 of the whole
    // picture and overlaps the longer neck drawn there from 0.3 down.
    if (look.Has(Neck)) {
        Outlined(canvas, f, RoundedBox(f.Sub(0.4f, 0.7f, 0.6f, 1.02f), f.Len(0.06f)), look.Fur, edge);
    }
    if (look.Has(Shell)) {
        Outlined(canvas, f, Ellipse(f.At(0.5f, 0.88f), f.Len(0.44f), f.Len(0.16f)), look.Trim, edge);
    }
    // The star's inner radius of 0.34 is less than the head's 0.36, so its notches vanish behind
    // the head and the 13 points stand out as separate spines.
    if (look.Has(Spikes)) {
        Outlined(canvas, f, Star(f.At(HeadU, HeadV), f.Len(0.47f), f.Len(0.34f), 13), look.Trim, edge);
    }
    if (look.Has(Wool)) {
        Shape wool = Circle(f.At(HeadU, HeadV), f.Len(HeadRadius));
        // Nine puffs run from a little below the left side, over the top, to the right side: the
        // angle goes from -3.4 to -0.04 radians, and a negative sine points up. Joining them into
        // one shape before outlining keeps rims from crossing the wool.
        for (int i = 0; i < 9; ++i) {
            const float a = -3.4f + 0.42f * static_cast<float>(i);
            wool =
                Union(std::move(wool),
                      Circle(f.At(HeadU + 0.33f * std::cos(a), HeadV + 0.33f * std::sin(a)), f.Len(0.11f)));
        }
        Outlined(canvas, f, wool, look.Fur, edge);
    }
    if (look.Has(Mane)) {
        Outlined(canvas, f, Ellipse(f.At(0.5f, 0.22f), f.Len(0.13f), f.Len(0.12f)), look.Trim, edge);
    }
    // Comb and crest sit in the same spot above the head, so a bird with a comb gets no crest.
    if (look.EarKind == Ears::Beak && !look.Has(Comb)) {
        // A crest of three feathers: a bird's outline even as a shadow.
        Shape crest = Ellipse(f.At(0.5f, 0.12f), f.Len(0.05f), f.Len(0.11f));
        for (const float side : {-1.0f, 1.0f}) {
            crest = Union(std::move(crest),
                          Polygon({f.At(0.5f - side * 0.03f, 0.26f), f.At(0.5f + side * 0.14f, 0.03f),
                                   f.At(0.5f + side * 0.1f, 0.26f)}));
        }
        Outlined(canvas, f, crest, look.Fur.Shade(-0.1f), edge);
    }
    if (look.Has(Comb)) {
        Shape comb = Circle(f.At(0.5f, 0.12f), f.Len(0.1f));
        comb = Union(std::move(comb), Union(Circle(f.At(0.37f, 0.18f), f.Len(0.08f)),
                                            Circle(f.At(0.63f, 0.18f), f.Len(0.08f))));
        // The rim is a darker comb red instead of the fur's edge colour.
        Outlined(canvas, f, comb, CombRed, CombRed.Shade(-0.45f));
    }
    if (look.Has(Flippers)) {
        // Flippers or digging paws held up beside the chin.
        for (const float side : {-1.0f, 1.0f}) {
            Outlined(canvas, f, Ellipse(f.At(0.5f + side * 0.37f, 0.85f), f.Len(0.12f), f.Len(0.075f)),
                     look.Fur.Shade(-0.15f), edge);
        }
    }
    if (look.Has(Claws)) {
        for (const float side : {-1.0f, 1.0f}) {
            const Point arm = f.At(0.5f + side * 0.38f, 0.4f);
            // Cutting a wedge from the circle opens the pincer. The arm is joined on before
            // outlining, so a single rim runs round both.
            const Shape claw =
                Subtract(Circle(f.At(0.5f + side * 0.39f, 0.2f), f.Len(0.12f)),
                         Polygon({f.At(0.5f + side * 0.39f, 0.22f), f.At(0.5f + side * 0.33f, 0.04f),
                                  f.At(0.5f + side * 0.47f, 0.06f)}));
            Outlined(canvas, f, Union(claw, Line(arm, f.At(0.5f + side * 0.39f, 0.28f), f.Len(0.07f))),
                     look.Trim, edge);
        }
    }
    if (look.Has(TopEyes)) {
        for (const float side : {-1.0f, 1.0f}) {
            // These bumps rise about 0.09 above the head. DrawEyes puts the whites on the same
            // centres, so the two must move together.
            Outlined(canvas, f, Circle(f.At(0.5f + side * 0.17f, 0.26f), f.Len(0.12f)), look.Fur, edge);
        }
    }
}

void DrawEyes(Canvas& canvas, const Frame& f, const AnimalLook& look) {
    for (const float side : {-1.0f, 1.0f}) {
        // Eyes on top replace the usual pair, and the continue skips the mask as well.
        if (look.Has(TopEyes)) {
            canvas.Fill(Circle(f.At(0.5f + side * 0.17f, 0.26f), f.Len(0.08f)), White);
            canvas.Fill(Circle(f.At(0.5f + side * 0.17f, 0.27f), f.Len(0.045f)), Ink);
            continue;
        }
        // The patch goes under the eye; painted after it, it would hide the eye.
        if (look.Has(Mask)) {
            canvas.Fill(Ellipse(f.At(0.5f + side * 0.15f, 0.49f), f.Len(0.1f), f.Len(0.085f)), look.Trim);
        }
        canvas.Fill(Circle(f.At(0.5f + side * 0.14f, 0.48f), f.Len(0.055f)), Ink);
        // The glint moves 0.02 to the right in both eyes, not mirrored, so the light seems to come
        // from one side.
        canvas.Fill(Circle(f.At(0.5f + side * 0.14f + 0.02f, 0.465f), f.Len(0.02f)), White);
    }
}

// The pale parts of the face: a bare face, a long muzzle's lower face, a stripe.
void DrawFacePatches(Canvas& canvas, const Frame& f, const AnimalLook& look) {
    if (look.Has(Face)) {
        // The two circles overlap by 0.04 at the centre line and run into the lower ellipse,
        // giving one bare patch with a lobe round each eye.
        const Shape face =
            Union(Union(Circle(f.At(0.4f, 0.51f), f.Len(0.12f)), Circle(f.At(0.6f, 0.51f), f.Len(0.12f))),
                  Ellipse(f.At(0.5f, 0.68f), f.Len(0.17f), f.Len(0.14f)));
        canvas.Fill(face, look.Belly);
    }
    if (look.Has(Muzzle)) {
        // The side corners lie 0.33 from the centre and the lowest at v 0.9, just inside the
        // head's circle, so the patch needs no rim and leaves the head's own one whole.
        canvas.Fill(Polygon({f.At(0.17f, 0.6f), f.At(0.5f, 0.54f), f.At(0.83f, 0.6f), f.At(0.5f, 0.9f)}),
                    look.Belly);
    }
    if (look.Has(Stripe)) {
        canvas.Fill(Line(f.At(0.5f, 0.24f), f.At(0.5f, 0.56f), f.Len(0.1f)), look.Belly);
    }
    // Masked and shelled looks go without spots here; their trim colour already goes to the mask
    // or shell.
    if (look.Spotted && !look.Has(Mask) && !look.Has(Shell)) {
        canvas.Fill(Ellipse(f.At(0.66f, 0.34f), f.Len(0.08f), f.Len(0.06f)), look.Trim);
        canvas.Fill(Ellipse(f.At(0.36f, 0.3f), f.Len(0.05f), f.Len(0.04f)), look.Trim);
    }
}

void DrawNoseAndMouth(Canvas& canvas, const Frame& f, const AnimalLook& look) {
    // A bare face or long muzzle has already painted this area in the belly colour, so the default
    // patch is for the other looks.
    if (!look.Has(Face) && !look.Has(Muzzle)) {
        canvas.Fill(Ellipse(f.At(0.5f, 0.66f), f.Len(0.17f), f.Len(0.12f)), look.Belly);
    }
    for (const float side : {-1.0f, 1.0f}) {
        canvas.Fill(Circle(f.At(0.5f + side * 0.24f, 0.62f), f.Len(0.05f)), Colour::Hex(0xff8fab, 0.5f));
    }
    if (look.Has(Snout)) {
        canvas.Fill(Ellipse(f.At(0.5f, 0.64f), f.Len(0.13f), f.Len(0.085f)), look.Trim);
        for (const float side : {-1.0f, 1.0f}) {
            canvas.Fill(Ellipse(f.At(0.5f + side * 0.045f, 0.64f), f.Len(0.02f), f.Len(0.03f)), Ink);
        }
    } else {
        canvas.Fill(Ellipse(f.At(0.5f, 0.6f), f.Len(0.05f), f.Len(0.035f)), Ink);
    }
    canvas.Fill(Polyline({f.At(0.44f, 0.72f), f.At(0.5f, 0.75f), f.At(0.56f, 0.72f)}, f.Len(0.02f)), Ink);
    if (look.Has(Whiskers)) {
        for (const float side : {-1.0f, 1.0f}) {
            // The three whiskers on a side start at one point and fan out to different heights.
            for (const float v : {0.6f, 0.65f, 0.7f}) {
                canvas.Fill(
                    Line(f.At(0.5f + side * 0.13f, 0.64f), f.At(0.5f + side * 0.4f, v), f.Len(0.012f)), Ink);
            }
        }
    }
    if (look.Has(Teeth)) {
        // The top at 0.74 covers the middle of the mouth line at 0.75, so the teeth seem to hang
        // from it.
        canvas.Fill(RoundedBox(f.Sub(0.455f, 0.74f, 0.545f, 0.82f), f.Len(0.01f)), White);
    }
}

// What hangs over the face or stands out of it: horns on the nose, curled horns, a trunk,
// tusks, a beard.
void DrawFrontMarks(Canvas& canvas, const Frame& f, const AnimalLook& look, const Colour& edge) {
    // Centred on the head's edge, about half of each horn lies over the face, so it has to come
    // after the head. The dark ring inside suggests the curl.
    if (look.EarKind == Ears::Curled) {
        for (const float side : {-1.0f, 1.0f}) {
            const Point centre = f.At(0.5f + side * 0.36f, 0.46f);
            Outlined(canvas, f, Circle(centre, f.Len(0.13f)), Horn.Shade(-0.2f), edge);
            canvas.Fill(Outline(Circle(centre, f.Len(0.065f)), f.Len(0.025f)), edge);
        }
    }
    if (look.Has(NoseHorn)) {
        // The horn is at most 0.14 wide and its tip ends between the eyes without touching them.
        Outlined(canvas, f, Polygon({f.At(0.43f, 0.6f), f.At(0.57f, 0.6f), f.At(0.52f, 0.32f)}), Horn, edge);
    }
    if (look.Has(Trunk)) {
        // At 0.13 thick the trunk hides the nose and mouth painted just before.
        Outlined(canvas, f,
                 Polyline({f.At(0.5f, 0.58f), f.At(0.5f, 0.86f), f.At(0.58f, 0.95f), f.At(0.66f, 0.9f)},
                          f.Len(0.13f)),
                 look.Fur, edge);
    }
    if (look.Has(Tusks)) {
        for (const float side : {-1.0f, 1.0f}) {
            // With a trunk the tusks splay: the tip lies 0.2 + 0.08 = 0.28 from the centre line.
            // Without one it stays at 0.2, straight below the outer corner.
            const float dir = look.Has(Trunk) ? -1.0f : 0.0f;
            Outlined(canvas, f,
                     Polygon({f.At(0.5f + side * 0.1f, 0.72f), f.At(0.5f + side * 0.2f, 0.72f),
                              f.At(0.5f + side * (0.2f + dir * -0.08f), 0.97f)}),
                     Horn, edge);
        }
    }
    if (look.Has(Beard)) {
        Outlined(canvas, f, Polygon({f.At(0.43f, 0.86f), f.At(0.57f, 0.86f), f.At(0.5f, 0.99f)}), look.Trim,
                 edge);
    }
}

// A beak over the nose and mouth, pointing down; a pelican's is long, with
// its pouch.
void DrawBeak(Canvas& canvas, const Frame& f, const AnimalLook& look) {
    // The rim is a darker beak colour, not the fur's edge colour used elsewhere on the head.
    const Colour edge = look.Trim.Shade(-0.45f);
    // The pouch goes under the beak and reaches v 0.96, past the beak's tip at 0.9, so it shows
    // below and beside it.
    if (look.Has(Pouch)) {
        Outlined(canvas, f, Ellipse(f.At(0.5f, 0.82f), f.Len(0.1f), f.Len(0.14f)), look.Trim.Shade(0.3f),
                 edge);
    }
    Outlined(canvas, f, Polygon({f.At(0.38f, 0.58f), f.At(0.62f, 0.58f), f.At(0.5f, 0.9f)}), look.Trim, edge);
}

} // namespace

// Paints in layers: what stands out behind, the head's circle over the inner parts of the ears,
// then the face, and last what hangs in front.
void DrawHead(Canvas& canvas, const Box& area, const AnimalLook& look) {
    const Frame f{area};
    const Colour edge = look.Fur.Shade(-0.45f);
    DrawBehindHead(canvas, f, look, edge);
    DrawEars(canvas, f, look, edge);
    Outlined(canvas, f, Circle(f.At(HeadU, HeadV), f.Len(HeadRadius)), look.Fur, edge);
    DrawFacePatches(canvas, f, look);
    // The fringe has no rim, so it melts into the fur. It follows the face patches, which it may
    // cover, and precedes the eyes, which it must not.
    if (look.Has(Wool)) {
        // The woolly fringe over the brow.
        for (const float u : {0.36f, 0.5f, 0.64f}) {
            canvas.Fill(Circle(f.At(u, 0.28f), f.Len(0.09f)), look.Fur);
        }
    }
    DrawEyes(canvas, f, look);
    // A beak takes the place of the whole nose and mouth step, so marks drawn there, such as
    // Snout, Whiskers and Teeth, don't show on a beaked head.
    if (look.EarKind == Ears::Beak) {
        DrawBeak(canvas, f, look);
    } else {
        DrawNoseAndMouth(canvas, f, look);
    }
    DrawFrontMarks(canvas, f, look, edge);
}

namespace {

// The tail beside the body, at the picture's right.
void DrawTail(Canvas& canvas, const Frame& f, const AnimalLook& look, const Colour& edge) {
    switch (look.TailKind) {
    case Tail::None:
        return;
    case Tail::Stub:
    case Tail::Pom:
        Outlined(canvas, f, Circle(f.At(0.71f, 0.76f), f.Len(0.06f)),
                 look.TailKind == Tail::Pom ? look.Belly.Shade(0.5f) : look.Fur, edge);
        return;
    case Tail::Bushy:
        Outlined(canvas, f, Ellipse(f.At(0.78f, 0.7f), f.Len(0.09f), f.Len(0.17f)), look.Fur, edge);
        canvas.Fill(Circle(f.At(0.8f, 0.57f), f.Len(0.06f)), look.Belly);
        return;
    case Tail::Plume:
        Outlined(canvas, f, Ellipse(f.At(0.79f, 0.55f), f.Len(0.11f), f.Len(0.28f)), look.Fur, edge);
        return;
    case Tail::Thin:
    case Tail::Ringed:
        // A ringed tail is twice as thick as a thin one, and its trim dots have a radius of half
        // that thickness, so they read as bands across it.
        Outlined(canvas, f,
                 Polyline({f.At(0.66f, 0.8f), f.At(0.82f, 0.74f), f.At(0.86f, 0.58f), f.At(0.8f, 0.5f)},
                          f.Len(look.TailKind == Tail::Ringed ? 0.07f : 0.035f)),
                 look.Fur, edge);
        if (look.TailKind == Tail::Ringed) {
            for (const Point p : {f.At(0.8f, 0.75f), f.At(0.86f, 0.6f)}) {
                canvas.Fill(Circle(p, f.Len(0.035f)), look.Trim);
            }
        }
        return;
    case Tail::Paddle:
        Outlined(canvas, f, Ellipse(f.At(0.78f, 0.84f), f.Len(0.12f), f.Len(0.05f)), look.Fur.Shade(-0.4f),
                 edge);
        return;
    case Tail::Curly:
        canvas.Fill(Outline(Circle(f.At(0.74f, 0.72f), f.Len(0.04f)), f.Len(0.025f)), look.Trim);
        return;
    case Tail::Tuft:
    case Tail::Flowing:
        Outlined(canvas, f, Line(f.At(0.68f, 0.7f), f.At(0.8f, 0.86f), f.Len(0.035f)), look.Fur, edge);
        Outlined(
            canvas, f,
            Ellipse(f.At(0.81f, 0.87f), f.Len(0.04f), f.Len(look.TailKind == Tail::Flowing ? 0.08f : 0.04f)),
            look.Trim, edge);
        return;
    case Tail::Fan:
        Outlined(canvas, f, Polygon({f.At(0.66f, 0.76f), f.At(0.86f, 0.6f), f.At(0.88f, 0.78f)}),
                 look.Fur.Shade(-0.2f), edge);
        return;
    case Tail::Sting:
        Outlined(canvas, f,
                 Polyline({f.At(0.66f, 0.8f), f.At(0.84f, 0.74f), f.At(0.86f, 0.5f), f.At(0.76f, 0.44f)},
                          f.Len(0.06f)),
                 look.Fur, edge);
        Outlined(canvas, f, Polygon({f.At(0.72f, 0.4f), f.At(0.78f, 0.46f), f.At(0.68f, 0.5f)}), look.Trim,
                 edge);
        return;
    }
}

// The body under the head, with its wool, shell, spines or wings.
void DrawBody(Canvas& canvas, const Frame& f, const AnimalLook& look, const Colour& edge) {
    // Wings reach 0.28 from the centre and the body, painted over them, 0.2, so the outer part
    // shows.
    if (look.Has(Wings)) {
        for (const float side : {-1.0f, 1.0f}) {
            Outlined(canvas, f, Ellipse(f.At(0.5f + side * 0.2f, 0.74f), f.Len(0.08f), f.Len(0.13f)),
                     look.Fur.Shade(-0.15f), edge);
        }
    }
    Shape body = Ellipse(f.At(0.5f, 0.74f), f.Len(0.2f), f.Len(0.16f));
    if (look.Has(Wool)) {
        for (const float u : {0.34f, 0.5f, 0.66f}) {
            body = Union(std::move(body), Circle(f.At(u, 0.66f), f.Len(0.09f)));
        }
    }
    if (look.Has(Spikes)) {
        Outlined(canvas, f, Star(f.At(0.5f, 0.74f), f.Len(0.26f), f.Len(0.18f), 11), look.Trim, edge);
    }
    Outlined(canvas, f, body, look.Fur, edge);
    // A shell takes the belly patch's place, and a woolly body has neither unless it also has a
    // shell.
    if (look.Has(Shell)) {
        canvas.Fill(Ellipse(f.At(0.5f, 0.72f), f.Len(0.21f), f.Len(0.12f)), look.Trim);
    } else if (!look.Has(Wool)) {
        canvas.Fill(Ellipse(f.At(0.5f, 0.77f), f.Len(0.11f), f.Len(0.1f)), look.Belly);
    }
    // Feet fall back to a slightly darker fur, so they stand out from the body they overlap.
    const Colour feet = look.Has(DarkLimbs) ? look.Trim : look.Fur.Shade(-0.15f);
    for (const float side : {-1.0f, 1.0f}) {
        Outlined(canvas, f, Ellipse(f.At(0.5f + side * 0.11f, 0.88f), f.Len(0.07f), f.Len(0.04f)), feet,
                 edge);
    }
}

} // namespace

// Works from the back forwards: backdrop, ground shadow, tail, hump, neck, body, head. The
// backdrop's gradient is mixed from the look's own belly and fur colours.
void DrawCharacter(Canvas& canvas, const Box& area, const AnimalLook& look) {
    const Frame f{area};
    const Colour edge = look.Fur.Shade(-0.45f);
    const Box backdrop = area.Inset(f.Len(0.02f));
    canvas.Fill(
        RoundedBox(backdrop, f.Len(0.12f)),
        Paint::Gradient(look.Belly.Shade(0.5f), look.Fur.Shade(0.35f), backdrop.Top, backdrop.Bottom));
    canvas.Fill(Ellipse(f.At(0.5f, 0.9f), f.Len(0.28f), f.Len(0.05f)), Black.WithAlpha(0.2f));
    DrawTail(canvas, f, look, edge);
    // The body covers the hump's lower part. It sits right of centre so that it still shows beside
    // a neck.
    if (look.Has(Hump)) {
        Outlined(canvas, f, Circle(f.At(0.6f, 0.6f), f.Len(0.11f)), look.Fur, edge);
    }
    if (look.Has(Neck)) {
        // A long neck lifts a smaller head.
        Outlined(canvas, f, RoundedBox(f.Sub(0.44f, 0.3f, 0.56f, 0.68f), f.Len(0.05f)), look.Fur, edge);
    }
    DrawBody(canvas, f, look, edge);
    // A necked animal's head is 0.42 wide instead of 0.6 and ends near v 0.38, well above the
    // body's top at 0.58; the neck from 0.3 to 0.68 bridges the gap.
    const Box head = look.Has(Neck) ? f.Sub(0.29f, 0.0f, 0.71f, 0.42f) : f.Sub(0.2f, 0.02f, 0.8f, 0.62f);
    DrawHead(canvas, head, look);
}

// One round-eared outline for any character, so it gives nothing away about which one it stands
// for. The parts are joined and filled once, so even a see-through colour stays even where they
// overlap.
void DrawSilhouette(Canvas& canvas, const Box& area, const Colour& colour) {
    const Frame f{area};
    const Shape head =
        Union(Circle(f.At(0.5f, 0.56f), f.Len(0.3f)),
              Union(Circle(f.At(0.28f, 0.3f), f.Len(0.12f)), Circle(f.At(0.72f, 0.3f), f.Len(0.12f))));
    canvas.Fill(head, colour);
}

} // namespace pictures
