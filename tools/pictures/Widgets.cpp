/*
 * Paints plain interface pieces that fill a whole canvas: buttons, panels, bars, frames and a
 * solid white patch. Apart from the white patch, they keep a 1-pixel margin so that their smoothed
 * edges are not cut off at the canvas border.
 */
#include "Widgets.h"

namespace pictures {

void DrawButton(Canvas& canvas, const Colour& face, float radius) {
    const Box area = canvas.Area().Inset(1.0f);
    // The darker face shows below the top as a lip, 8 pixels on an area 100 high.
    const float lip = area.Height() * 0.08f;
    canvas.Fill(RoundedBox(area, radius), face.Shade(-0.3f));
    const Box top{area.Left, area.Top, area.Right, area.Bottom - lip};
    canvas.Fill(RoundedBox(top, radius), Paint::Gradient(face.Shade(0.25f), face, top.Top, top.Bottom));
    // Pulled in by half the radius at each side to keep clear of the rounded corners.
    const Box shine{top.Left + radius * 0.5f, top.Top + top.Height() * 0.08f, top.Right - radius * 0.5f,
                    top.Top + top.Height() * 0.3f};
    canvas.Fill(RoundedBox(shine, shine.Height() / 2.0f), White.WithAlpha(0.3f));
}

void DrawPanel(Canvas& canvas, const Colour& fill, const Colour& edge, float radius) {
    const Box area = canvas.Area().Inset(1.0f);
    canvas.Fill(RoundedBox(area, radius), edge);
    const Box inner = area.Inset(4.0f);
    // Taking the 4-pixel inset off the radius keeps the rim equally wide round the corners.
    canvas.Fill(RoundedBox(inner, radius - 4.0f),
                Paint::Gradient(fill.Shade(0.1f), fill, inner.Top, inner.Bottom));
}

void DrawBar(Canvas& canvas, const Colour& fill, float radius) {
    const Box area = canvas.Area().Inset(1.0f);
    canvas.Fill(RoundedBox(area, radius),
                Paint::Gradient(fill.Shade(0.3f), fill.Shade(-0.15f), area.Top, area.Bottom));
}

void DrawFrame(Canvas& canvas, const Colour& edge, float radius, float width) {
    // The stroke is centred on the box's edge, so half its width is added to the margin: a width
    // of 6 insets by 4 and reaches 3 back out.
    const Box area = canvas.Area().Inset(1.0f + width / 2.0f);
    canvas.Fill(Outline(RoundedBox(area, radius), width), edge);
}

void DrawWhite(Canvas& canvas) {
    const Box area = canvas.Area();
    // A constant distance of -1 puts every pixel inside, so the border pixels are not softened.
    canvas.Fill({area.Inset(-1.0f), [](Point) { return -1.0f; }}, White);
}

} // namespace pictures
