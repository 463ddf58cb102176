// Sprites and raw images as quads: texture coordinates of an atlas area, the nine slices,
// fills, names changed at run time, and the widget registration that scene files use.
#include "engine/widgets/Sprite.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/UiFixture.h"
#include "engine/widgets/UiMesh.h"
#include "engine/widgets/WidgetComponents.h"

#include <ostream>
#include <vector>

namespace {

// Tests build a sprite on the small test atlas and inspect the quads it adds to a mesh directly,
// with no panel or drawing involved. The atlas is written under the engine's resource root, so the
// base set-up has to run first.
class SpriteTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        uitest::WriteTestAtlas(Engine().GetResources().Root());
    }
    engine::Sprite* AddSprite(std::string_view name, const glm::vec2& size) {
        auto* sprite = World().CreateGameObject("Sprite")->AddComponent<engine::Sprite>();
        sprite->SetAtlas(engine::Atlas::Get("Atlas/Test"));
        sprite->SetSpriteName(name);
        sprite->SetSize(size);
        return sprite;
    }
    // BeginWidget comes before the quads and gives them an identity matrix, so positions come out
    // in the widget's own units around its centre. Each call fills a new mesh, so a test can
    // change the widget and ask again.
    static engine::UiMesh Quads(engine::Widget& widget) {
        engine::UiMesh mesh;
        mesh.BeginWidget(glm::mat4(1.0f), glm::vec4(1.0f), {});
        widget.AddQuads(mesh);
        return mesh;
    }
};

// The tolerance is far below one texel of the 64-pixel atlas (1/64 is about 0.0156), so an area
// off by even half a texel fails.
void ExpectVec(const glm::vec2& actual, const glm::vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST_F(SpriteTest, SimpleSpriteMapsItsAtlasAreaCountedFromTheTop) {
    engine::Sprite* sprite = AddSprite("white", {100, 50});
    const engine::UiMesh mesh = Quads(*sprite);
    ASSERT_EQ(mesh.QuadCount(), 1);
    // "white" is 16 x 16 at x 0, 32 from the top of 64: rows 16..32 from the bottom.
    ExpectVec(mesh.Vertices()[0].Position, {-50, -25}, "bottom-left corner");
    // V runs upward while the atlas counts from the top: the area ends 32 + 16 = 48 below the top,
    // which is 64 - 48 = 16 above the bottom. Vertices 0 and 2 are opposite corners, so checking
    // these two fixes the whole upright quad.
    ExpectVec(mesh.Vertices()[0].Uv, {0.0f, 16.0f / 64}, "bottom-left uv");
    ExpectVec(mesh.Vertices()[2].Position, {50, 25}, "top-right corner");
    ExpectVec(mesh.Vertices()[2].Uv, {16.0f / 64, 32.0f / 64}, "top-right uv");
}

struct SliceCase {
    const char* Name;
    glm::vec2 Size;
    // The x edges of the columns drawn (a column squeezed to nothing is left out) and the
    // sprite column (0 left border, 1 middle, 2 right border) each one shows.
    std::vector<float> Edges;
    // Holds one entry fewer than Edges, because column i lies between edges i and i + 1.
    std::vector<int> SpriteColumns;
    friend void PrintTo(const SliceCase& c, std::ostream* os) { *os << c.Name; }
};

class SpriteSlices : public SpriteTest, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(SpriteSlices, KeepBordersAndStretchOnlyTheMiddle) {
    const SliceCase& c = GetParam();
    engine::Sprite* sprite = AddSprite("frame", c.Size);
    sprite->SetType(engine::SpriteType::Sliced);
    const engine::UiMesh mesh = Quads(*sprite);
    const std::size_t columns = c.SpriteColumns.size();
    // The cases are 30 or 60 tall, enough to keep all three rows, so three columns give 9 quads
    // and two give 6.
    ASSERT_EQ(mesh.QuadCount(), static_cast<int>(3 * columns)) << "three rows";
    for (std::size_t column = 0; column < columns; ++column) {
        // Quads are stored row by row with four vertices each, so this walks the columns of the
        // first row only.
        const engine::UiVertex* quad = &mesh.Vertices()[column * 4];
        EXPECT_NEAR(quad[0].Position.x, c.Edges[column], 1e-3f) << "column " << column;
        EXPECT_NEAR(quad[2].Position.x, c.Edges[column + 1], 1e-3f) << "column " << column;
        // Texture columns are always the sprite's own 10 / 10 / 10 pixels, the middle one
        // sampled from half a texel inside.
        const int spriteColumn = c.SpriteColumns[column];
        const float inset = spriteColumn == 1 ? 0.5f : 0.0f;
        // The sprite starts at x 16 in the atlas, so its columns start at 16, 26 and 36. With the
        // inset the middle one samples from 26.5 to 35.5, which keeps border texels out of the
        // stretched part.
        const float first = 16.0f + 10.0f * static_cast<float>(spriteColumn);
        EXPECT_NEAR(quad[0].Uv.x, (first + inset) / 64, 1e-4f) << "column " << column;
        EXPECT_NEAR(quad[2].Uv.x, (first + 10.0f - inset) / 64, 1e-4f) << "column " << column;
    }
}

// At 300 wide the borders keep 10 each and the middle takes 280. At 10 wide the two borders need
// 20, so each shrinks to 5 and the middle column disappears, though each border still shows its
// full 10 pixels of texture.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SpriteSlices,
    ::testing::Values(SliceCase{"Wide", {300, 60}, {-150, -140, 140, 150}, {0, 1, 2}},
                      SliceCase{"NativeSize", {30, 30}, {-15, -5, 5, 15}, {0, 1, 2}},
                      SliceCase{"NarrowerThanItsBordersShrinksThem", {10, 60}, {-5, 0, 5}, {0, 2}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SpriteTest, FilledSpriteCutsItsQuadAndTextureTogether) {
    engine::Sprite* sprite = AddSprite("red", {200, 100});
    sprite->SetType(engine::SpriteType::Filled);
    sprite->SetFillAmount(0.25f);
    engine::UiMesh mesh = Quads(*sprite);
    ASSERT_EQ(mesh.QuadCount(), 1);
    // The sprite spans x from -100 to 100, and a quarter of 200 is 50, so the right edge lands at
    // -50. The texture is cut by the same share, 4 of 16 pixels, so the picture is cropped and not
    // squeezed.
    ExpectVec(mesh.Vertices()[2].Position, {-50, 50}, "a quarter of the width from the left");
    ExpectVec(mesh.Vertices()[2].Uv, {4.0f / 64, 1.0f}, "a quarter of the sprite's texture");
    // Amounts outside 0 to 1 are clamped: -1 becomes 0, which adds no quad at all, and 2 becomes
    // 1.
    sprite->SetFillAmount(-1.0f);
    EXPECT_EQ(sprite->FillAmount(), 0.0f);
    EXPECT_EQ(Quads(*sprite).QuadCount(), 0) << "nothing to draw at 0";
    sprite->SetFillAmount(2.0f);
    EXPECT_EQ(sprite->FillAmount(), 1.0f);
}

TEST_F(SpriteTest, RenamingPicksAnotherAreaAndAMissingNameDrawsNothing) {
    engine::Sprite* sprite = AddSprite("red", {10, 10});
    // Read before the rename. The test asks only that the version grows, not by how much.
    const std::uint64_t version = sprite->Version();
    sprite->SetSpriteName("white");
    EXPECT_GT(sprite->Version(), version);
    ASSERT_NE(sprite->Data(), nullptr);
    // 32 is the distance of "white" from the atlas top, so the new name was looked up in the same
    // atlas.
    EXPECT_EQ(sprite->Data()->Y, 32);
    sprite->SetSpriteName("button_missing");
    EXPECT_EQ(sprite->Data(), nullptr);
    EXPECT_EQ(Quads(*sprite).QuadCount(), 0);
    // The missing name is logged once, although the sprite's data and its quads were both asked
    // for after the rename.
    EXPECT_EQ(engine::Log::Count("button_missing"), 1u);
}

TEST_F(SpriteTest, RawImageDrawsItsUvRectangle) {
    auto* image = World().CreateGameObject("Image")->AddComponent<engine::RawImage>();
    EXPECT_EQ(Quads(*image).QuadCount(), 0) << "no texture yet";
    image->SetTexture(engine::Atlas::Get("Atlas/Test")->GetTexture());
    // The rectangle is x, y, width, height from the bottom-left, so the far corner is 0.25 + 0.5
    // and 0.5 + 0.25, both 0.75.
    image->SetUvRect({0.25f, 0.5f, 0.5f, 0.25f});
    const engine::UiMesh mesh = Quads(*image);
    ASSERT_EQ(mesh.QuadCount(), 1);
    ExpectVec(mesh.Vertices()[0].Uv, {0.25f, 0.5f}, "bottom-left");
    ExpectVec(mesh.Vertices()[2].Uv, {0.75f, 0.75f}, "top-right");
}

TEST_F(SpriteTest, RegisteredWidgetsLoadTheirFields) {
    // Registration has to come before the lookups, which find component types by the names scene
    // files use.
    engine::RegisterWidgetComponents();
    for (const char* name : {"UiRoot", "Panel", "Sprite", "Label", "RawImage"}) {
        EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;
    }
    const engine::ComponentRegistry::Entry* entry = engine::ComponentRegistry::Find("Sprite");
    ASSERT_NE(entry->Load, nullptr);
    // Enum fields are written as their names and the size as a pair of numbers; Load turns them
    // into the typed values checked below.
    const nlohmann::json node = nlohmann::json::parse(R"({"Atlas": "Atlas/Test", "SpriteName": "frame",
        "SpriteType": "Filled", "FillAmount": 0.25, "FillDirection": "Vertical", "Size": [60, 40]})");
    auto* sprite = World().CreateGameObject("Sprite")->AddComponent<engine::Sprite>();
    // Load fills a component that already exists on its object; it does not create one.
    entry->Load(*sprite, engine::FieldReader(node, "test"));
    EXPECT_EQ(sprite->GetAtlas(), engine::Atlas::Get("Atlas/Test"));
    // Data is found only if both the atlas and the sprite name were applied, so this checks the
    // two fields together.
    ASSERT_NE(sprite->Data(), nullptr);
    EXPECT_EQ(sprite->Data()->Name, "frame");
    EXPECT_EQ(sprite->Type(), engine::SpriteType::Filled);
    EXPECT_EQ(sprite->Fill(), engine::FillDirection::Vertical);
    EXPECT_FLOAT_EQ(sprite->FillAmount(), 0.25f);
    EXPECT_EQ(sprite->Width(), 60.0f);
}

} // namespace
