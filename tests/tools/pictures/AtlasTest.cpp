// The atlas writer: sprite names and borders are checked when added, sprites that
// cannot fit are refused, and the table gives each sprite's corner from the top edge.
#include "pictures/Atlas.h"

#include "engine/render/Texture.h"
#include "support/AtlasTable.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

namespace {

using namespace pictures;

// Hands the atlas sprites it must refuse, then packs two good ones and reads the written table and
// picture back from a temporary directory. Each bad sprite carries its own Add call, run as one
// parameterized case. Opaque draws a box grown past the canvas edges, so that corner pixels reach
// the full alpha the last test expects.
void Opaque(Canvas& canvas) {
    canvas.Fill(RoundedBox(canvas.Area().Inset(-1.0f), 0.0f), White);
}

struct BadSprite {
    const char* Why;
    std::function<void(Atlas&)> Add;

    // GoogleTest finds this by argument-dependent lookup and prints the reason when a case fails.
    friend void PrintTo(const BadSprite& c, std::ostream* os) { *os << c.Why; }
};

class PictureAtlasRefuses : public testing::TestWithParam<BadSprite> {};

TEST_P(PictureAtlasRefuses, BadSprite) {
    Atlas atlas("Test");
    // The duplicate-name case depends on this sprite being there first.
    atlas.Add("taken", 8, 8, Opaque);
    EXPECT_THROW(GetParam().Add(atlas), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(
    Sprites, PictureAtlasRefuses,
    testing::Values(BadSprite{"a name used twice", [](Atlas& a) { a.Add("taken", 4, 4, Opaque); }},
                    BadSprite{"an empty size", [](Atlas& a) { a.Add("empty", 0, 4, Opaque); }},
                    BadSprite{"borders wider than the sprite",
                              [](Atlas& a) {
                                  // Left and right borders add up to 5 + 4 = 9, one more than the
                                  // width of 8.
                                  a.Add("wide", 8, 8, Opaque, {5, 0, 4, 0});
                              }},
                    BadSprite{"borders taller than the sprite",
                              [](Atlas& a) {
                                  a.Add("tall", 8, 8, Opaque, {0, 6, 0, 3});
                              }},
                    BadSprite{"a negative border", [](Atlas& a) {
                                  a.Add("negative", 8, 8, Opaque, {-1, 0, 0, 0});
                              }}));

TEST(PictureAtlas, SpritesBeyondTheLargestTextureAreRefused) {
    TempDir dir;
    Atlas atlas("Huge");
    // Add must accept this size; an exception here would fail the test, as only Write is expected
    // to throw.
    atlas.Add("whole", Atlas::MaxSize, Atlas::MaxSize, {});
    EXPECT_THROW(atlas.Write(dir.Path()), std::runtime_error);
}

TEST(PictureAtlas, TableCountsRowsFromTheTop) {
    TempDir dir;
    Atlas atlas("Small");
    atlas.Add("drawn", 10, 6, Opaque);
    atlas.Add("blank", 20, 30, {});
    atlas.Write(dir.Path());

    const AtlasTable table = ReadAtlasTable(dir.Path(), "Small");
    EXPECT_EQ(table.Texture, "Atlas/Small.png");
    EXPECT_EQ(table.Width, 64);
    EXPECT_EQ(table.Height, 64);
    const AtlasSprite* drawn = table.Find("drawn");
    ASSERT_NE(drawn, nullptr);
    const auto texture = ReadPicture(dir.Path(), table.Texture);
    ASSERT_NE(texture, nullptr);
    // The texture's row 0 is the bottom one.
    const auto alphaAt = [&](int x, int yFromTop) {
        // With a height of 64, row 0 from the top reads texture row 63.
        return texture->GetPixel(x, table.Height - 1 - yFromTop).w;
    };
    EXPECT_EQ(alphaAt(drawn->X, drawn->Y), 1.0f);
    EXPECT_EQ(alphaAt(drawn->X + drawn->Width - 1, drawn->Y + drawn->Height - 1), 1.0f);
    // One row below the sprite must be clear; the blank neighbour draws nothing, so it cannot
    // upset this wherever it is packed.
    EXPECT_EQ(alphaAt(drawn->X, drawn->Y + drawn->Height), 0.0f);
    EXPECT_EQ(alphaAt(drawn->X - 1, drawn->Y), 0.0f);
}

} // namespace
