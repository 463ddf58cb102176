// A whole screen read from a scene file (panels, sliced and filled sprites, an English and
// a Chinese label, a button-looking sprite) drawn offscreen and checked at chosen pixels.
// The capture is kept in the build tree as ui-screenshot.png for people to look at.
#include "engine/assets/SceneBuilder.h"
#include "engine/widgets/UiFixture.h"
#include "engine/widgets/UiRenderer.h"
#include "engine/widgets/WidgetComponents.h"

#include <functional>

namespace {

constexpr const char* Screen =
    R"({"Objects": [{"Name": "UiRoot", "Components": [{"Type": "UiRoot"}], "Children": [
    {"Name": "Background", "Components": [{"Type": "Panel", "Depth": 0}], "Children": [
        {"Name": "Frame", "Components": [{"Type": "Sprite", "Atlas": "Atlas/Test", "SpriteName": "frame",
            "SpriteType": "Sliced", "Size": [1000, 1800], "Color": [0.4, 0.4, 0.4, 1]}]}]},
    {"Name": "Hud", "Components": [{"Type": "Panel", "Depth": 1}], "Children": [
        {"Name": "Title", "Transform": {"Position": [0, 300, 0]}, "Components": [{"Type": "Label",
            "Text": "Tagalong Run", "FontSize": 90, "Size": [800, 160], "Color": [1, 1, 0, 1]}]},
        {"Name": "Best", "Transform": {"Position": [-300, 100, 0]}, "Components": [{"Type": "Label",
            "Text": "Best 12345 m", "FontSize": 28, "Size": [300, 40], "Alignment": "Left", "Color": [1, 1, 0, 1]}]},
        {"Name": "CoinBar", "Transform": {"Position": [0, 600, 0]}, "Components": [{"Type": "Sprite",
            "Atlas": "Atlas/Test", "SpriteName": "red", "SpriteType": "Filled", "FillAmount": 0.5, "Size": [600, 60]}]},
        {"Name": "StartButton", "Transform": {"Position": [0, -200, 0]}, "Components": [{"Type": "Sprite",
            "Atlas": "Atlas/Test", "SpriteName": "frame", "SpriteType": "Sliced", "Size": [560, 200]}], "Children": [
            {"Name": "StartLabel", "Components": [{"Type": "Label", "Text": "开始游戏", "FontSize": 80,
                "Size": [400, 120], "Depth": 1, "Overflow": "Shrink"}]}]},
        {"Name": "Faded", "Transform": {"Position": [350, 800, 0]}, "Components": [{"Type": "Panel",
            "Depth": 2, "Alpha": 0.5}], "Children": [
            {"Name": "Badge", "Components": [{"Type": "Sprite", "Atlas": "Atlas/Test", "SpriteName": "white",
                "Size": [100, 100]}]}]},
        {"Name": "List", "Transform": {"Position": [0, -600, 0]}, "Components": [{"Type": "Panel", "Depth": 3,
            "Clipping": true, "ClipSize": [400, 100]}], "Children": [
            {"Name": "Row", "Components": [{"Type": "Sprite", "Atlas": "Atlas/Test", "SpriteName": "red",
                "Size": [800, 80]}]}]}]}]}]})";

const glm::vec4 Yellow{1, 1, 0, 1};
const glm::vec4 DarkGreen{0, 0.4f, 0, 1};

class UiScreenshotTest : public uitest::UiDrawTest {
protected:
    void SetUp() override {
        UiDrawTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        m_canvas->GetTransform().SetLocalPosition(
            {5000, 0, 0}); // the fixture's own root stays out of the way
        engine::RegisterWidgetComponents();
        WriteContent("Scenes/UiShot.json", Screen);
        engine::SceneBuilder::LoadScene(World(), Engine().GetResources(), "UiShot");
        Step();
        const std::optional<engine::Texture> shot = m_window->Capture(m_window->Frame().Whole());
        ASSERT_TRUE(shot.has_value());
        m_shot = std::make_unique<engine::Texture>(*shot);
        m_shot->SavePng(std::filesystem::path(TAGALONG_CHILD_DIR) / "ui-screenshot.png");
    }

    // Pixels inside a canvas rectangle (centre, size) that pass `test`.
    int Count(const glm::vec2& center, const glm::vec2& size,
              const std::function<bool(const glm::vec4&)>& test) {
        const float scale = engine::UiRoot::Scale({Width, Height});
        const glm::ivec2 low(glm::floor((center - size * 0.5f) * scale + glm::vec2(Width, Height) * 0.5f));
        const glm::ivec2 high(glm::ceil((center + size * 0.5f) * scale + glm::vec2(Width, Height) * 0.5f));
        int count = 0;
        for (int y = std::max(low.y, 0); y < std::min(high.y, Height); ++y) {
            for (int x = std::max(low.x, 0); x < std::min(high.x, Width); ++x) {
                count += test(m_shot->GetPixel(x, y)) ? 1 : 0;
            }
        }
        return count;
    }
    int CountNear(const glm::vec2& center, const glm::vec2& size, const glm::vec4& color,
                  float tolerance = 0.1f) {
        return Count(center, size, [&](const glm::vec4& c) { return uitest::Near(c, color, tolerance); });
    }
    // Pixels of a colour in a band round a rectangle (inside `outer`, outside `inner`).
    int CountAround(const glm::vec2& center, const glm::vec2& inner, const glm::vec2& outer,
                    const glm::vec4& color) {
        return CountNear(center, outer, color) - CountNear(center, inner, color);
    }
    bool AllNear(const glm::vec2& center, const glm::vec2& size, const glm::vec4& color,
                 float tolerance = 0.1f) {
        const int all = Count(center, size, [](const glm::vec4&) { return true; });
        return all > 0 && CountNear(center, size, color, tolerance) == all;
    }

    std::unique_ptr<engine::Texture> m_shot;
};

TEST_F(UiScreenshotTest, LabelsShowTheirTextInsideTheirRectanglesOnly) {
    const int title = CountNear({0, 300}, {800, 160}, Yellow, 0.15f);
    EXPECT_GT(title, 400) << "yellow ink of the English title";
    EXPECT_EQ(CountAround({0, 300}, {800, 160}, {1000, 260}, Yellow), 0);

    EXPECT_GT(CountNear({-300, 100}, {300, 40}, Yellow, 0.3f), 40) << "small text still shows";
    EXPECT_EQ(CountAround({-300, 100}, {300, 40}, {340, 80}, Yellow), 0);

    const int start = CountNear({0, -200}, {400, 120}, uitest::White, 0.15f);
    EXPECT_GT(start, 400) << "white ink of the Chinese label";
    EXPECT_EQ(CountAround({0, -200}, {400, 120}, {540, 180}, uitest::White), 0);
    EXPECT_EQ(m_window->GetUiRenderer().LastStats().Widgets, 8);
}

TEST_F(UiScreenshotTest, SpritesShowTheirColoursWhereTheyLie) {
    // Background: the sliced frame, tinted; its thin border at the edge, its middle inside.
    EXPECT_TRUE(AllNear({0, 0}, {20, 20}, DarkGreen));
    EXPECT_TRUE(AllNear({-496, 0}, {2, 20}, glm::vec4(0, 0, 0.4f, 1))) << "left border of the background";
    // Button: a blue border round a green middle, the label on top.
    EXPECT_TRUE(AllNear({-276, -200}, {2, 40}, uitest::Blue));
    EXPECT_TRUE(AllNear({-240, -200}, {20, 20}, uitest::Green));
    // The coin bar is filled from the left to its half.
    EXPECT_TRUE(AllNear({-150, 600}, {280, 40}, uitest::Red));
    EXPECT_TRUE(AllNear({150, 600}, {280, 40}, DarkGreen));
    // Half the panel's alpha, white over the dark green middle.
    EXPECT_TRUE(AllNear({350, 800}, {80, 80}, glm::vec4(0.5f, 0.7f, 0.5f, 1), 0.02f));
    // The list row is cut to its panel's clip.
    EXPECT_TRUE(AllNear({0, -600}, {380, 70}, uitest::Red));
    EXPECT_EQ(CountNear({-300, -600}, {180, 60}, uitest::Red), 0);
    EXPECT_EQ(CountNear({300, -600}, {180, 60}, uitest::Red), 0);
}

} // namespace
