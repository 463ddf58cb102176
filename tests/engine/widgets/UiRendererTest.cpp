// The UI renderer on captured frames: fills, slices, panel alpha and clipping, drawing
// order, batching, uploads of applied atlas writes, and a steady screen that draws
// without allocating.
#include "engine/widgets/UiRenderer.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiFixture.h"
#include "support/Allocations.h"

#include <vector>

namespace {

using uitest::Blue;
using uitest::Green;
using uitest::Near;
using uitest::Red;
using uitest::White;

// What the frame shows where nothing is drawn. Near compares red, green and blue only, so the
// alpha plays no part.
const glm::vec4 Black{0, 0, 0, 1};

class UiRendererTest : public uitest::UiDrawTest {
protected:
    // The sprite's name in the atlas also names the object. A null parent puts it directly under
    // the UI root, and the position is relative to the parent.
    engine::Sprite* AddSprite(const std::string& spriteName, const glm::vec2& size,
                              engine::GameObject* parent = nullptr,
                              const glm::vec2& position = glm::vec2(0.0f)) {
        auto* sprite = Add<engine::Sprite>(spriteName, parent, position);
        sprite->SetAtlas(engine::Atlas::Get("Atlas/Test"));
        sprite->SetSpriteName(spriteName);
        sprite->SetSize(size);
        return sprite;
    }
    // Counts from the window's own renderer for the last frame, so a Step must come before each
    // reading.
    const engine::UiDrawStats& Stats() const { return m_window->GetUiRenderer().LastStats(); }
    // Canvas units along the widget's row at y = 0 whose pixel is red.
    int RedPixelsInRow(float fromX, float toX) {
        // Each sample captures a single pixel of the frame. From -200 to 200 that makes 200
        // samples, one per screen pixel.
        int count = 0;
        for (float x = fromX; x < toX; x += 2.0f) { // one pixel is two canvas units
            count += Near(PixelAt({x, 0.0f}), Red, 0.1f) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(UiRendererTest, FilledSpriteAtHalfCoversTheLeftHalfOfItsWidth) {
    engine::Sprite* bar = AddSprite("red", {400, 200});
    bar->SetType(engine::SpriteType::Filled);
    bar->SetFillAmount(0.5f);
    Step();
    // One pixel of tolerance allows for the edge of the fill falling on either side of a sample.
    EXPECT_NEAR(RedPixelsInRow(-200, 200), 100, 1) << "200 pixels wide, half of them red";
    EXPECT_TRUE(Near(PixelAt({-150, 0}), Red));
    EXPECT_TRUE(Near(PixelAt({150, 0}), Black));

    // A quarter of 400 units is 100 units, or 50 pixels.
    bar->SetFillAmount(0.25f);
    Step();
    EXPECT_NEAR(RedPixelsInRow(-200, 200), 50, 1);
    // The point at x = 150 was black under the horizontal fill. Now the lower half, y -100 to 0,
    // is filled over the full width, so it turns red below the middle and stays black above.
    bar->SetFillDirection(engine::FillDirection::Vertical);
    bar->SetFillAmount(0.5f);
    Step();
    EXPECT_TRUE(Near(PixelAt({150, -50}), Red)) << "a vertical fill grows from the bottom";
    EXPECT_TRUE(Near(PixelAt({150, 50}), Black));
}

TEST_F(UiRendererTest, SlicedSpriteKeepsItsBorderPixelsWhenStretched) {
    // The frame's 10-pixel border is 10 canvas units (5 screen pixels) at any size.
    engine::Sprite* frame = AddSprite("frame", {600, 300});
    frame->SetType(engine::SpriteType::Sliced);
    Step();
    // The sprite's left edge is at -300 and its border ends at -290, so -296 lies within it. The
    // other three points sit 4 units inside their own edges in the same way.
    EXPECT_TRUE(Near(PixelAt({-296, 0}), Blue, 0.1f)) << "left border";
    EXPECT_TRUE(Near(PixelAt({296, 0}), Blue, 0.1f)) << "right border";
    EXPECT_TRUE(Near(PixelAt({0, 146}), Blue, 0.1f)) << "top border";
    EXPECT_TRUE(Near(PixelAt({0, -146}), Blue, 0.1f)) << "bottom border";
    EXPECT_TRUE(Near(PixelAt({-250, 0}), Green, 0.1f)) << "inside the border is the middle";
    EXPECT_TRUE(Near(PixelAt({0, 0}), Green, 0.1f));

    // Stretching the 30-pixel picture to 600 units scales it 20 times across, so the left border
    // grows from 10 to 200 units and reaches x = -100. The point at -250, green when sliced, is
    // now blue.
    frame->SetType(engine::SpriteType::Simple);
    Step();
    EXPECT_TRUE(Near(PixelAt({-250, 0}), Blue, 0.1f)) << "stretched whole, the border widens";
}

TEST_F(UiRendererTest, DrawsOverTheThreeDFrame) {
    // Created outside the UI root, as an ordinary camera of the world. Its blue background tells
    // its frame apart from the black of an empty one.
    World().CreateGameObject("Camera")->AddComponent<engine::Camera>()->SetBackgroundColor(Blue);
    AddSprite("red", {200, 200});
    Step();
    EXPECT_TRUE(Near(PixelAt({0, 0}), Red));
    EXPECT_TRUE(Near(PixelAt({300, 0}), Blue)) << "the camera's background around the sprite";
}

// Alphas multiply down the chain of panels. White over black shows the product directly: 0.5 under
// the outer panel, and 0.5 * 0.5 = 0.25 under both.
TEST_F(UiRendererTest, PanelAlphaMultipliesIntoTheDrawnPixel) {
    engine::GameObject* outer = Object("Outer");
    outer->AddComponent<engine::Panel>()->SetAlpha(0.5f);
    engine::GameObject* inner = Object("Inner", outer);
    inner->AddComponent<engine::Panel>()->SetAlpha(0.5f);
    // The two sprites are 200 wide and centred at -200 and 200, so they do not overlap and each
    // point reads one of them.
    engine::Sprite* half = AddSprite("white", {200, 200}, outer, {-200, 0});
    engine::Sprite* quarter = AddSprite("white", {200, 200}, inner, {200, 0});
    Step();
    EXPECT_TRUE(Near(PixelAt({-200, 0}), glm::vec4(0.5f, 0.5f, 0.5f, 1), 0.02f))
        << glm::vec3(PixelAt({-200, 0})).x;
    EXPECT_TRUE(Near(PixelAt({200, 0}), glm::vec4(0.25f, 0.25f, 0.25f, 1), 0.02f));
    half->SetColor({1, 0, 0, 1});
    // The widget's own alpha joins the same product, so zero here hides the sprite whatever its
    // panels have.
    quarter->SetAlpha(0.0f);
    Step();
    EXPECT_TRUE(Near(PixelAt({-200, 0}), glm::vec4(0.5f, 0, 0, 1), 0.02f))
        << "the tint multiplies the sprite";
    EXPECT_TRUE(Near(PixelAt({200, 0}), Black));
}

TEST_F(UiRendererTest, ClippingPanelHidesWhatLiesOutsideItsClip) {
    // The list is moved off the origin to show that the clip follows its panel. Centred on x =
    // 100, it spans canvas x 0 to 200 and y -100 to 100; taken in canvas space it would end at x =
    // 100 and the point (180, 80) would be black.
    engine::GameObject* list = Object("List", nullptr, {100, 0});
    auto* panel = list->AddComponent<engine::Panel>();
    panel->SetClipping(true);
    panel->SetClipRegion({0, 0}, {200, 200});
    // Spans x -300 to 500 and y -400 to 400, well past all points read below, so black at any of
    // them is the work of the clip.
    AddSprite("red", {800, 800}, list);
    Step();
    EXPECT_TRUE(Near(PixelAt({100, 0}), Red));
    EXPECT_TRUE(Near(PixelAt({180, 80}), Red));
    EXPECT_TRUE(Near(PixelAt({220, 0}), Black)) << "right of the clip";
    EXPECT_TRUE(Near(PixelAt({-20, 0}), Black)) << "left of the clip";
    EXPECT_TRUE(Near(PixelAt({100, 130}), Black)) << "above the clip";
    panel->SetClipping(false);
    Step();
    EXPECT_TRUE(Near(PixelAt({220, 0}), Red));
}

TEST_F(UiRendererTest, HigherPanelDepthDrawsOnTop) {
    engine::GameObject* back = Object("Back");
    back->AddComponent<engine::Panel>()->SetDepth(2);
    engine::GameObject* front = Object("Front");
    front->AddComponent<engine::Panel>()->SetDepth(5);
    // Added before the white sprite, so that creation order alone would put it underneath; the
    // panel depths have to overrule that.
    AddSprite("red", {300, 300}, front);
    AddSprite("white", {400, 400}, back); // enabled later, still below
    Step();
    EXPECT_TRUE(Near(PixelAt({0, 0}), Red));
    // Beyond the red sprite's edge at 150 but within the white one's at 200, so this proves that
    // the lower panel is drawn too.
    EXPECT_TRUE(Near(PixelAt({180, 0}), White));
}

TEST_F(UiRendererTest, BatchesBreakOnlyWhereTextureOrClipChanges) {
    // The sprites are 50 wide and 60 apart. They share a batch because they follow each other in
    // drawing order with the same texture, not because they touch.
    for (int i = 0; i < 3; ++i) {
        AddSprite("red", {50, 50}, nullptr, {i * 60.0f, 0.0f});
    }
    Step();
    EXPECT_EQ(Stats().Widgets, 3);
    EXPECT_EQ(Stats().Batches, 1) << "one atlas, one clip";

    auto* label = Add<engine::Label>("Label", nullptr, {0, 300});
    label->SetText("Hi");
    label->SetDepth(1);
    // Depth 2 puts this sprite after the label at depth 1. It uses the same atlas as the first
    // three but cannot join their batch, as the label's different texture is drawn in between; at
    // depth 0 it could have.
    AddSprite("red", {50, 50}, nullptr, {0, -300})->SetDepth(2);
    Step();
    EXPECT_EQ(Stats().Widgets, 5);
    EXPECT_EQ(Stats().Batches, 3) << "sprites, the label's glyph page, sprites again";

    engine::GameObject* clipped = Object("Clipped");
    auto* panel = clipped->AddComponent<engine::Panel>();
    panel->SetClipping(true);
    // The clipped sprite uses the same atlas texture as the others, so only its clip rectangle can
    // account for the extra batch.
    panel->SetClipRegion({0, 0}, {100, 100});
    panel->SetDepth(1);
    AddSprite("red", {50, 50}, clipped);
    Step();
    EXPECT_EQ(Stats().Batches, 4) << "a new clip rectangle starts a batch";
}

TEST_F(UiRendererTest, AtlasWritesUploadOncePerApplyAndShowAfterIt) {
    // The same atlas object that AddSprite gets by this name, so writes made through this pointer
    // show up in the sprite.
    std::shared_ptr<engine::Atlas> atlas = engine::Atlas::Get("Atlas/Test");
    AddSprite("spare", {200, 200});
    Step();
    // Later frames reuse the texture already sent, which the zero after the next Step confirms.
    EXPECT_EQ(Stats().Uploads, 1) << "the first frame sends the atlas";
    Step();
    EXPECT_EQ(Stats().Uploads, 0);

    const std::vector<glm::vec4> green(16 * 16, Green);
    const std::vector<glm::vec4> quarter(8 * 8, Blue);
    // Fills the whole transparent "spare" area that the sprite shows. A failed write would make
    // the checks below meaningless, hence the assertions that stop the test.
    ASSERT_TRUE(atlas->WriteSprite("spare", green));
    // This area and the next lie at x 0 to 16, clear of "spare" at x 48 to 64. They are there to
    // make several separate writes that one upload must cover.
    ASSERT_TRUE(atlas->WriteArea(0, 0, 8, 8, quarter));
    ASSERT_TRUE(atlas->WriteArea(8, 8, 8, 8, quarter));
    Step();
    EXPECT_EQ(Stats().Uploads, 0) << "nothing is sent before Apply";
    // The sprite still shows the transparent pixels of the texture sent earlier, as the writes
    // have not been applied.
    EXPECT_TRUE(Near(PixelAt({0, 0}), Black));
    atlas->Apply();
    Step();
    EXPECT_EQ(Stats().Uploads, 1) << "three writes, one upload";
    EXPECT_TRUE(Near(PixelAt({0, 0}), Green));
    Step();
    EXPECT_EQ(Stats().Uploads, 0);
}

TEST_F(UiRendererTest, SteadyScreenDrawsWithoutAllocating) {
    // Both names come from one atlas, and neighbours overlap, being 80 wide and 40 apart.
    for (int i = 0; i < 20; ++i) {
        AddSprite(i % 2 ? "frame" : "red", {80, 40}, nullptr, {-400.0f + i * 40.0f, -200.0f})
            ->SetType(engine::SpriteType::Sliced);
    }
    auto* label = Add<engine::Label>("Label", nullptr, {0, 200});
    // Latin and Chinese text with a line break, together with wrapping and a size, makes the label
    // do real layout work.
    label->SetText("Coins 1234\n开始游戏");
    label->SetOverflow(engine::TextOverflow::Wrap);
    label->SetSize({600, 300});
    // A renderer and target of the test's own, so the measurement covers Render alone and not the
    // rest of a frame. The window's statistics do not describe these draws.
    engine::UiRenderer renderer;
    engine::RenderTarget target(Width, Height);
    // Two unmeasured passes let one-time work, such as sending textures and growing buffers,
    // happen before counting starts.
    renderer.Render(Engine().GetUi(), target);
    renderer.Render(Engine().GetUi(), target);
    EXPECT_EQ(AllocationsDuring([&] { renderer.Render(Engine().GetUi(), target); }), 0);
    // Twenty sprites and the label. A renderer that skipped them would also allocate nothing, so
    // the count backs up the zero above.
    EXPECT_EQ(renderer.LastStats().Widgets, 21);
    // Both changes are made outside the measured call; what is counted is the first draw that has
    // to take them in.
    label->GetTransform()->SetLocalPosition({10, 210, 0});
    label->SetColor({1, 1, 0, 1});
    EXPECT_EQ(AllocationsDuring([&] { renderer.Render(Engine().GetUi(), target); }), 0)
        << "moving and recolouring a label keeps its layout";
}

} // namespace
