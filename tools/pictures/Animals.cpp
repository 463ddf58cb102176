#include "Animals.h"

#include "Frame.h"

namespace pictures {

namespace {

const Colour Horn = Colour::Hex(0xf1e3c8);

// The ears (or horns) behind a head whose circle fills the frame's middle.
void DrawEars(Canvas& canvas, const Frame& f, const AnimalLook& look, const Colour& edge) {
    const float line = f.Len(0.025f);
    for (const float side : {-1.0f, 1.0f}) {
        const auto at = [&](float u, float v) { return f.At(0.5f + side * u, v); };
        switch (look.EarKind) {
        case Ears::Round:
            canvas.Fill(Circle(at(0.27f, 0.24f), f.Len(0.14f) + line), edge);
            canvas.Fill(Circle(at(0.27f, 0.24f), f.Len(0.14f)), look.Fur);
            canvas.Fill(Circle(at(0.27f, 0.25f), f.Len(0.07f)), look.Trim);
            break;
        case Ears::Pointed: {
            const Shape ear = Polygon({at(0.12f, 0.26f), at(0.34f, 0.04f), at(0.4f, 0.36f)});
            canvas.Fill(Grow(ear, line), edge);
            canvas.Fill(ear, look.Fur);
            canvas.Fill(Polygon({at(0.19f, 0.26f), at(0.32f, 0.13f), at(0.35f, 0.32f)}), look.Trim);
            break;
        }
        case Ears::Long: {
            const Shape ear = Ellipse(at(0.17f, 0.16f), f.Len(0.08f), f.Len(0.2f));
            canvas.Fill(Grow(ear, line), edge);
            canvas.Fill(ear, look.Fur);
            canvas.Fill(Ellipse(at(0.17f, 0.18f), f.Len(0.04f), f.Len(0.14f)), look.Trim);
            break;
        }
        case Ears::Floppy: {
            const Shape ear = Ellipse(at(0.34f, 0.44f), f.Len(0.1f), f.Len(0.2f));
            canvas.Fill(Grow(ear, line), edge);
            canvas.Fill(ear, look.Fur.Shade(-0.25f));
            break;
        }
        case Ears::Horns: {
            const Shape horn = Polygon({at(0.1f, 0.3f), at(0.22f, 0.22f), at(0.38f, 0.02f), at(0.3f, 0.3f)});
            canvas.Fill(Grow(horn, line), edge);
            canvas.Fill(horn, Horn);
            break;
        }
        case Ears::None:
        case Ears::Beak:
            break;
        }
    }
}

void DrawFace(Canvas& canvas, const Frame& f, const AnimalLook& look) {
    const Colour eyeColour = Ink;
    canvas.Fill(Ellipse(f.At(0.5f, 0.66f), f.Len(0.17f), f.Len(0.12f)), look.Belly);
    for (const float side : {-1.0f, 1.0f}) {
        canvas.Fill(Circle(f.At(0.5f + side * 0.14f, 0.48f), f.Len(0.055f)), eyeColour);
        canvas.Fill(Circle(f.At(0.5f + side * 0.14f + 0.02f, 0.465f), f.Len(0.02f)), White);
        canvas.Fill(Circle(f.At(0.5f + side * 0.24f, 0.62f), f.Len(0.05f)), Colour::Hex(0xff8fab, 0.5f));
    }
    canvas.Fill(Ellipse(f.At(0.5f, 0.6f), f.Len(0.05f), f.Len(0.035f)), eyeColour);
    canvas.Fill(Polyline({f.At(0.44f, 0.69f), f.At(0.5f, 0.72f), f.At(0.56f, 0.69f)}, f.Len(0.02f)),
                eyeColour);
}

// A beak over the nose and mouth, pointing down.
void DrawBeak(Canvas& canvas, const Frame& f, const AnimalLook& look, const Colour& edge) {
    const Shape beak = Polygon({f.At(0.41f, 0.57f), f.At(0.59f, 0.57f), f.At(0.5f, 0.73f)});
    canvas.Fill(Grow(beak, f.Len(0.02f)), edge);
    canvas.Fill(beak, look.Trim);
}

} // namespace

void DrawHead(Canvas& canvas, const Box& area, const AnimalLook& look) {
    const Frame f{area};
    const Colour edge = look.Fur.Shade(-0.45f);
    DrawEars(canvas, f, look, edge);
    const Shape head = Circle(f.At(0.5f, 0.55f), f.Len(0.36f));
    canvas.Fill(Grow(head, f.Len(0.025f)), edge);
    canvas.Fill(head, look.Fur);
    if (look.Spotted) {
        canvas.Fill(Ellipse(f.At(0.66f, 0.34f), f.Len(0.08f), f.Len(0.06f)), look.Trim);
    }
    DrawFace(canvas, f, look);
    if (look.EarKind == Ears::Beak) {
        DrawBeak(canvas, f, look, look.Trim.Shade(-0.45f));
    }
}

void DrawCharacter(Canvas& canvas, const Box& area, const AnimalLook& look) {
    const Frame f{area};
    const Colour edge = look.Fur.Shade(-0.45f);
    const Box backdrop = area.Inset(f.Len(0.02f));
    canvas.Fill(
        RoundedBox(backdrop, f.Len(0.12f)),
        Paint::Gradient(look.Belly.Shade(0.5f), look.Fur.Shade(0.35f), backdrop.Top, backdrop.Bottom));
    canvas.Fill(Ellipse(f.At(0.5f, 0.9f), f.Len(0.28f), f.Len(0.05f)), Black.WithAlpha(0.2f));
    // Tail, body and feet under the head.
    const Shape tail = Polyline({f.At(0.66f, 0.78f), f.At(0.8f, 0.72f), f.At(0.84f, 0.6f)}, f.Len(0.06f));
    canvas.Fill(Grow(tail, f.Len(0.015f)), edge);
    canvas.Fill(tail, look.Fur);
    const Shape body = Ellipse(f.At(0.5f, 0.74f), f.Len(0.2f), f.Len(0.16f));
    canvas.Fill(Grow(body, f.Len(0.015f)), edge);
    canvas.Fill(body, look.Fur);
    canvas.Fill(Ellipse(f.At(0.5f, 0.77f), f.Len(0.11f), f.Len(0.1f)), look.Belly);
    for (const float side : {-1.0f, 1.0f}) {
        const Shape foot = Ellipse(f.At(0.5f + side * 0.11f, 0.88f), f.Len(0.07f), f.Len(0.04f));
        canvas.Fill(Grow(foot, f.Len(0.015f)), edge);
        canvas.Fill(foot, look.Fur.Shade(-0.15f));
    }
    DrawHead(canvas, f.Sub(0.2f, 0.02f, 0.8f, 0.62f), look);
}

void DrawSilhouette(Canvas& canvas, const Box& area, const Colour& colour) {
    const Frame f{area};
    const Shape head =
        Union(Circle(f.At(0.5f, 0.56f), f.Len(0.3f)),
              Union(Circle(f.At(0.28f, 0.3f), f.Len(0.12f)), Circle(f.At(0.72f, 0.3f), f.Len(0.12f))));
    canvas.Fill(head, colour);
}

} // namespace pictures
