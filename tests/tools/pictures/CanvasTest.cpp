// The rasteriser: shapes cover the pixels they should, edges are anti-aliased, blending
// keeps straight alpha and gradients run from top to bottom.
#include "pictures/Canvas.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace pictures;

// Draws shapes on small canvases in memory and reads single pixels back to check coverage, colour,
// blending and placement. A table of shapes drives one parameterised test, which fills each shape
// once and samples one pixel that must be covered and one that must stay empty. The other tests
// paint a whole canvas with one oversized box, so that no soft edge falls on the pixels they look
// at. A pixel is four bytes, red, green, blue and alpha, with alpha at offset 3.
constexpr int Side = 64;

struct ShapeCase {
    std::string Name;
    Shape Drawn;
    Point Inside;
    Point Outside;

    friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.Name; }
};

std::vector<ShapeCase> ShapeCases() {
    const Point centre{32.0f, 32.0f};
    return {
        {"circle", Circle(centre, 20.0f), {32.5f, 32.5f}, {5.5f, 5.5f}},
        {"flat ellipse", Ellipse(centre, 30.0f, 6.0f), {58.5f, 32.5f}, {32.5f, 22.5f}},
        // The corner pixel lies inside the bounds but outside the rounded corner.
        {"rounded box", RoundedBox({8.0f, 8.0f, 56.0f, 56.0f}, 16.0f), {10.5f, 32.5f}, {9.5f, 9.5f}},
        // The notch between two tips is outside the concave outline.
        {"star", Star(centre, 28.0f, 10.0f, 5), {32.5f, 10.5f}, {44.5f, 16.5f}},
        {"line", Line({8.0f, 8.0f}, {56.0f, 56.0f}, 6.0f), {40.5f, 40.5f}, {40.5f, 20.5f}},
        {"outline", Outline(Circle(centre, 20.0f), 4.0f), {12.5f, 32.5f}, {32.5f, 32.5f}},
        {"subtract", Subtract(Circle(centre, 24.0f), Circle(centre, 8.0f)), {32.5f, 14.5f}, {32.5f, 32.5f}},
        {"union",
         Union(Circle({16.0f, 32.0f}, 8.0f), Circle({48.0f, 32.0f}, 8.0f)),
         {48.5f, 32.5f},
         {32.5f, 32.5f}},
    };
}

int Alpha(const Canvas& canvas, Point p) {
    return canvas.PixelAt(static_cast<int>(p.X), static_cast<int>(p.Y))[3];
}

class CanvasShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(CanvasShapeTest, CoversInsideNotOutsideWithSoftEdges) {
    const ShapeCase& c = GetParam();
    Canvas canvas(Side, Side);
    canvas.Fill(c.Drawn, Colour::Hex(0x336699));
    EXPECT_EQ(Alpha(canvas, c.Inside), 255);
    EXPECT_EQ(Alpha(canvas, c.Outside), 0);
    const std::uint8_t* inside = canvas.PixelAt(static_cast<int>(c.Inside.X), static_cast<int>(c.Inside.Y));
    EXPECT_EQ(inside[0], 0x33);
    EXPECT_EQ(inside[1], 0x66);
    EXPECT_EQ(inside[2], 0x99);
    // Each shape in the table has a curved or slanted edge, so some pixels must be covered in
    // part.
    int partial = 0;
    for (std::size_t i = 3; i < canvas.Pixels().size(); i += 4) {
        partial += canvas.Pixels()[i] > 0 && canvas.Pixels()[i] < 255 ? 1 : 0;
    }
    EXPECT_GT(partial, 0) << "edges are not anti-aliased";
}

INSTANTIATE_TEST_SUITE_P(Shapes, CanvasShapeTest, testing::ValuesIn(ShapeCases()),
                         [](const testing::TestParamInfo<ShapeCase>& info) {
                             // GoogleTest allows no spaces in test names, so "flat ellipse"
                             // becomes "flat_ellipse".
                             std::string name = info.param.Name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(CanvasTest, HalfTransparentPaintKeepsItsColourOverNothing) {
    Canvas canvas(4, 4);
    canvas.Fill(RoundedBox(canvas.Area().Inset(-1.0f), 0.0f), White.WithAlpha(0.5f));
    const std::uint8_t* pixel = canvas.PixelAt(1, 1);
    EXPECT_EQ(pixel[0], 255) << "colour darkened: alpha was multiplied in";
    EXPECT_NEAR(pixel[3], 128, 1);
}

TEST(CanvasTest, HalfTransparentPaintMixesOverOpaque) {
    Canvas canvas(4, 4);
    const Shape all = RoundedBox(canvas.Area().Inset(-1.0f), 0.0f);
    canvas.Fill(all, Black);
    canvas.Fill(all, White.WithAlpha(0.5f));
    const std::uint8_t* pixel = canvas.PixelAt(2, 2);
    // Half of 255 over 0 is 127.5, so either rounding passes.
    EXPECT_NEAR(pixel[0], 128, 1);
    EXPECT_EQ(pixel[3], 255);
}

TEST(CanvasTest, GradientRunsFromTopToBottom) {
    Canvas canvas(8, 32);
    canvas.Fill(RoundedBox(canvas.Area().Inset(-1.0f), 0.0f), Paint::Gradient(Black, White, 0.0f, 32.0f));
    // A linear ramp over 32 rows, taken at row centres, gives about 4 in row 0 and 251 in row 31.
    EXPECT_LT(canvas.PixelAt(4, 0)[0], 10);
    EXPECT_GT(canvas.PixelAt(4, 31)[0], 245);
    EXPECT_LT(canvas.PixelAt(4, 10)[0], canvas.PixelAt(4, 20)[0]);
}

TEST(CanvasTest, PlacedPictureLandsAtItsTopLeftCorner) {
    Canvas small(2, 2);
    small.Fill(RoundedBox(small.Area().Inset(-1.0f), 0.0f), White);
    Canvas big(8, 8);
    // The 2 by 2 picture takes columns 5 and 6 and rows 1 and 2; the pixels checked as empty lie
    // just left of it and just below it.
    big.Place(small, 5, 1);
    EXPECT_EQ(big.PixelAt(5, 1)[3], 255);
    EXPECT_EQ(big.PixelAt(6, 2)[3], 255);
    EXPECT_EQ(big.PixelAt(4, 1)[3], 0);
    EXPECT_EQ(big.PixelAt(5, 3)[3], 0);
    // Columns 7 and 8 would be needed, but the last one is 7: a picture that does not fit is
    // refused, not clipped.
    EXPECT_THROW(big.Place(small, 7, 0), std::out_of_range);
}

} // namespace
