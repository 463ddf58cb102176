/*
 * Draws the symbols of the run's screens as white shapes with an ink outline and hands them to an
 * atlas, one square picture each. A symbol is built by joining simple shapes into one before
 * inking, so that the outline runs round the whole and does not cut across the joints. Coloured
 * details are filled afterwards, on top of the white. The drawing functions share one signature,
 * which lets a single helper register them all.
 */
#include "RunScreensArt.h"

#include "Frame.h"

namespace pictures {

namespace {

// Width and height in pixels of every symbol's picture.
constexpr int Side = 96;

// Ink first, paint second: in the other order the grown ink would cover the shape completely.
void Inked(Canvas& canvas, const Shape& shape, const Paint& paint, float edge) {
    canvas.Fill(Grow(shape, edge), Ink);
    canvas.Fill(shape, paint);
}

void DrawMusic(Canvas& canvas, const Box& area) {
    const Frame f{area};
    // Two note heads, two stems and a beam. Each stem stands at the right of its head (0.3 + 0.13
    // = 0.43 against a stem centred on 0.41), and the beam joins the stems' upper ends.
    const Shape notes = Union(Union(Ellipse(f.At(0.3f, 0.74f), f.Len(0.13f), f.Len(0.1f)),
                                    Ellipse(f.At(0.7f, 0.66f), f.Len(0.13f), f.Len(0.1f))),
                              Union(Union(Line(f.At(0.41f, 0.72f), f.At(0.41f, 0.24f), f.Len(0.07f)),
                                          Line(f.At(0.81f, 0.64f), f.At(0.81f, 0.16f), f.Len(0.07f))),
                                    Line(f.At(0.41f, 0.24f), f.At(0.81f, 0.16f), f.Len(0.12f))));
    Inked(canvas, notes, White, f.Len(0.04f));
}

void DrawSound(Canvas& canvas, const Box& area) {
    const Frame f{area};
    const Shape speaker = Polygon({f.At(0.14f, 0.38f), f.At(0.3f, 0.38f), f.At(0.52f, 0.18f),
                                   f.At(0.52f, 0.82f), f.At(0.3f, 0.62f), f.At(0.14f, 0.62f)});
    // Each sound wave is a stroke through three points, bent outwards in the middle.
    const Shape waves =
        Union(Polyline({f.At(0.64f, 0.34f), f.At(0.7f, 0.5f), f.At(0.64f, 0.66f)}, f.Len(0.07f)),
              Polyline({f.At(0.76f, 0.22f), f.At(0.88f, 0.5f), f.At(0.76f, 0.78f)}, f.Len(0.07f)));
    Inked(canvas, Union(speaker, waves), White, f.Len(0.04f));
}

void DrawReplay(Canvas& canvas, const Box& area) {
    const Frame f{area};
    // The cut is a triangle from the ring's centre to the top of the area, opening the ring from
    // straight up to about 38 degrees clockwise. It reaches well beyond the ring's outer edge, so
    // the gap goes right through.
    const Shape ring = Subtract(Outline(Circle(f.At(0.5f, 0.54f), f.Len(0.28f)), f.Len(0.11f)),
                                Polygon({f.At(0.5f, 0.54f), f.At(0.5f, 0.0f), f.At(0.92f, 0.0f)}));
    // The arrowhead's tip is at 0.26, the height of the ring's middle line at its top (0.54 -
    // 0.28), so it points along the ring into the gap.
    const Shape head = Polygon({f.At(0.42f, 0.1f), f.At(0.66f, 0.26f), f.At(0.42f, 0.42f)});
    Inked(canvas, Union(ring, head), White, f.Len(0.04f));
}

void DrawVideo(Canvas& canvas, const Box& area) {
    const Frame f{area};
    // The lens triangle starts at 0.62, inside the body that ends at 0.66, so the two join without
    // a seam.
    const Shape camera = Union(RoundedBox(f.Sub(0.1f, 0.28f, 0.66f, 0.72f), f.Len(0.08f)),
                               Polygon({f.At(0.62f, 0.5f), f.At(0.9f, 0.3f), f.At(0.9f, 0.7f)}));
    Inked(canvas, camera, White, f.Len(0.04f));
    canvas.Fill(Polygon({f.At(0.3f, 0.38f), f.At(0.48f, 0.5f), f.At(0.3f, 0.62f)}), Colour::Hex(0x3fa7f0));
}

void DrawRecord(Canvas& canvas, const Box& area) {
    const Frame f{area};
    Inked(canvas, Circle(f.At(0.5f, 0.5f), f.Len(0.36f)), White, f.Len(0.04f));
    canvas.Fill(Circle(f.At(0.5f, 0.5f), f.Len(0.22f)), Colour::Hex(0xf0545a));
}

void DrawFlag(Canvas& canvas, const Box& area) {
    const Frame f{area};
    const Shape pole = Line(f.At(0.26f, 0.14f), f.At(0.26f, 0.88f), f.Len(0.08f));
    const Shape cloth = Polygon({f.At(0.3f, 0.14f), f.At(0.84f, 0.3f), f.At(0.3f, 0.48f)});
    // The pole is inked on its own before the cloth, so the cloth's outline stays visible where
    // they meet.
    Inked(canvas, pole, White, f.Len(0.04f));
    Inked(canvas, cloth, Colour::Hex(0xf0545a), f.Len(0.04f));
}

void DrawSteer(Canvas& canvas, const Box& area) {
    const Frame f{area};
    // The crossbar ends at 0.2 and 0.8, within the thickness of the rim, so its round ends do not
    // stick out.
    const Shape wheel = Union(Outline(Circle(f.At(0.5f, 0.5f), f.Len(0.32f)), f.Len(0.1f)),
                              Union(Circle(f.At(0.5f, 0.5f), f.Len(0.1f)),
                                    Union(Line(f.At(0.2f, 0.46f), f.At(0.8f, 0.46f), f.Len(0.08f)),
                                          Line(f.At(0.5f, 0.5f), f.At(0.5f, 0.8f), f.Len(0.08f)))));
    Inked(canvas, wheel, White, f.Len(0.04f));
}

// Three dots joined by two links: the sign players know for sharing.
void DrawShare(Canvas& canvas, const Box& area) {
    const Frame f{area};
    const Point top = f.At(0.72f, 0.24f);
    const Point middle = f.At(0.28f, 0.5f);
    const Point bottom = f.At(0.72f, 0.76f);
    // The links run to the centres of the dots, which hide their ends.
    const Shape links = Union(Line(middle, top, f.Len(0.08f)), Line(middle, bottom, f.Len(0.08f)));
    const Shape dots =
        Union(Circle(top, f.Len(0.14f)), Union(Circle(middle, f.Len(0.14f)), Circle(bottom, f.Len(0.14f))));
    Inked(canvas, Union(links, dots), White, f.Len(0.04f));
}

// Wraps a plain drawing function for the atlas, giving it the whole canvas as its area. The
// function pointer is captured by value, so the callback does not depend on this call's locals.
void Add(Atlas& atlas, const char* name, void (*draw)(Canvas&, const Box&)) {
    atlas.Add(name, Side, Side, [draw](Canvas& canvas) { draw(canvas, canvas.Area()); });
}

} // namespace

void AddRunScreenSymbols(Atlas& atlas) {
    Add(atlas, "music", DrawMusic);
    Add(atlas, "sound", DrawSound);
    Add(atlas, "replay", DrawReplay);
    Add(atlas, "video", DrawVideo);
    Add(atlas, "record", DrawRecord);
    Add(atlas, "flag", DrawFlag);
    Add(atlas, "steer", DrawSteer);
    Add(atlas, "share", DrawShare);
}

} // namespace pictures
