// Atlases: reading the sprite list and picture, one shared atlas per path, sprite look-up,
// and the bounds-checked area write counted from the top of the texture.
#include "engine/widgets/Atlas.h"

#include "engine/assets/ContentError.h"
#include "engine/platform/Log.h"
#include "engine/widgets/UiFixture.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

// Writes a small test atlas into the content folder before each test, loads it by path, and judges
// the result by the texture's pixels, its version counter and the log. Area writes run from a
// table: a row gives a rectangle measured from the top-left corner, the number of pixels offered
// and whether the write is accepted. An accepted write changes the pixels at once, while the
// version moves on Apply, so the tests note the version before writing and compare it afterwards.
class AtlasTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The base SetUp has to run first, since the files go under the root folder of the engine
        // it brings up.
        uitest::WriteTestAtlas(Engine().GetResources().Root());
    }
};

TEST_F(AtlasTest, ReadsSpritesAndSharesOneAtlasPerPath) {
    std::shared_ptr<engine::Atlas> atlas = engine::Atlas::Get("Atlas/Test");
    EXPECT_EQ(engine::Atlas::Get("Atlas/Test"), atlas);
    ASSERT_EQ(atlas->GetTexture()->Width(), 64);
    const engine::SpriteData* frame = atlas->FindSprite("frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->X, 16);
    EXPECT_EQ(frame->Width, 30);
    EXPECT_EQ(frame->Border, glm::ivec4(10, 10, 10, 10));
    // "red" sits at the top-left: texture rows count from the bottom.
    EXPECT_TRUE(uitest::Near(atlas->GetTexture()->GetPixel(2, 62), uitest::Red));
    EXPECT_EQ(atlas->FindSprite("none"), nullptr);
    EXPECT_EQ(engine::Log::Count("no sprite 'none'"), 1u);
}

TEST_F(AtlasTest, BrokenAtlasFilesStopNamingTheField) {
    // The sprite list is empty so that the missing picture is what makes this atlas fail.
    WriteContent("Atlas/NoPicture.json", R"({"Texture": "Atlas/Missing.png", "Sprites": []})");
    // The sprite starts inside the 64 pixel wide picture but ends outside it: 40 + 30 = 70.
    WriteContent(
        "Atlas/Outside.json",
        R"({"Texture": "Atlas/Test.png", "Sprites": [{"Name": "big", "X": 40, "Y": 0, "Width": 30, "Height": 8}]})");
    for (const char* path : {"Atlas/NoPicture", "Atlas/Outside", "Atlas/Absent"}) {
        EXPECT_THROW(engine::Atlas::Get(path), engine::ContentError) << path;
    }
}

struct AreaWrite {
    const char* Name;
    int X;
    int Y;
    int Width;
    int Height;
    // Kept apart from Width and Height so that a row can offer a count that does not match the
    // area, such as 15 or 17 pixels for 4 x 4.
    std::size_t Pixels;
    bool Written;
    // GoogleTest finds this by argument lookup and prints the case name on failure instead of the
    // raw bytes of the struct.
    friend void PrintTo(const AreaWrite& c, std::ostream* os) { *os << c.Name; }
};

class AtlasAreaWrite : public AtlasTest, public ::testing::WithParamInterface<AreaWrite> {};

TEST_P(AtlasAreaWrite, WritesOnlyWholeAreasInsideTheTexture) {
    const AreaWrite& c = GetParam();
    std::shared_ptr<engine::Atlas> atlas = engine::Atlas::Get("Atlas/Test");
    // A copy, not a reference: it has to keep the old bytes while WriteArea changes the texture.
    const std::vector<std::uint8_t> before = atlas->GetTexture()->Pixels();
    const std::uint64_t version = atlas->GetTexture()->Version();
    // Bottom row first: the first pixels are blue, the rest green.
    std::vector<glm::vec4> pixels(c.Pixels, uitest::Green);
    for (std::size_t i = 0; i < pixels.size() && i < static_cast<std::size_t>(c.Width); ++i) {
        pixels[i] = uitest::Blue;
    }
    // Loading may have logged lines of its own; clearing here lets a refused write be matched to
    // exactly one line.
    engine::Log::Clear();
    EXPECT_EQ(atlas->WriteArea(c.X, c.Y, c.Width, c.Height, pixels), c.Written);
    EXPECT_EQ(atlas->GetTexture()->Version(), version) << "a write alone uploads nothing";
    if (!c.Written) {
        EXPECT_EQ(atlas->GetTexture()->Pixels(), before);
        EXPECT_EQ(engine::Log::Lines().size(), 1u);
        return;
    }
    const engine::Texture& texture = *atlas->GetTexture();
    // Turns the top-based Y into a bottom-based row. TopLeftCorner: 64 - 0 - 2 = 62, so blue is
    // expected at (0, 62) and green at (3, 63).
    const int bottom = texture.Height() - c.Y - c.Height;
    EXPECT_TRUE(uitest::Near(texture.GetPixel(c.X, bottom), uitest::Blue));
    EXPECT_TRUE(uitest::Near(texture.GetPixel(c.X + c.Width - 1, bottom + c.Height - 1), uitest::Green));
    // An area that reaches the texture's lowest row, such as SpareArea with 64 - 48 - 16 = 0, has
    // no row below it to compare.
    if (bottom > 0) {
        // Byte offset of the pixel just under the area's left end, at four bytes a pixel and 64
        // pixels a row. TopLeftCorner: (61 * 64 + 0) * 4 = 15616.
        const std::size_t below =
            (static_cast<std::size_t>(bottom - 1) * 64 + static_cast<std::size_t>(c.X)) * 4;
        EXPECT_TRUE(
            std::equal(before.begin() + below, before.begin() + below + 4, texture.Pixels().begin() + below))
            << "the row below the area is untouched";
    }
}

// The refused rows each break one rule: a count one off from 4 x 4 = 16, an edge at 60 + 8 = 68, a
// negative corner, or no width. EmptyArea is refused although its zero pixels match its zero area.
INSTANTIATE_TEST_SUITE_P(Areas, AtlasAreaWrite,
                         ::testing::Values(AreaWrite{"SpareArea", 48, 48, 16, 16, 256, true},
                                           AreaWrite{"TopLeftCorner", 0, 0, 4, 2, 8, true},
                                           AreaWrite{"WholeTexture", 0, 0, 64, 64, 4096, true},
                                           AreaWrite{"TooFewPixels", 0, 0, 4, 4, 15, false},
                                           AreaWrite{"TooManyPixels", 0, 0, 4, 4, 17, false},
                                           AreaWrite{"PastTheRightEdge", 60, 0, 8, 2, 16, false},
                                           AreaWrite{"PastTheBottomEdge", 0, 60, 2, 8, 16, false},
                                           AreaWrite{"NegativeCorner", -1, 0, 2, 2, 4, false},
                                           AreaWrite{"EmptyArea", 0, 0, 0, 4, 0, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AtlasTest, ApplyMarksTheTextureOnceForAllWritesBefore) {
    std::shared_ptr<engine::Atlas> atlas = engine::Atlas::Get("Atlas/Test");
    const std::uint64_t version = atlas->GetTexture()->Version();
    const std::vector<glm::vec4> pixels(16 * 16, uitest::Blue);
    EXPECT_TRUE(atlas->WriteSprite("spare", pixels));
    EXPECT_TRUE(atlas->WriteSprite("red", pixels));
    EXPECT_FALSE(atlas->WriteSprite("frame", pixels)) << "30 x 30 area, 256 pixels";
    atlas->Apply();
    // Two accepted writes and one refused write lie before the single Apply, and the version still
    // moves by one.
    EXPECT_EQ(atlas->GetTexture()->Version(), version + 1);
}

} // namespace
