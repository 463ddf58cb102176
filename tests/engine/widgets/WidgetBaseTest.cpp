// The widget base: canvas fitting, rectangles through the hierarchy, alpha inherited
// from panels, nested clipping and the drawing order of the UI registry.
#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UiRegistry.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"

#include <glm/gtc/epsilon.hpp>
#include <ostream>

namespace {

// Builds small object trees by hand and asks widgets, panels and the UI registry directly for
// their results, so no test here draws or steps a frame. Box adds nothing to the widget base, so
// whatever is measured through it is the base's own behaviour. The canvas fitting runs once for
// each FitCase row, while the other tests share a helper that creates an object under a parent.
// Results are read straight after the setters, so a change to a transform, alpha, clip or active
// flag has to show at once.
class Box final : public engine::Widget {};

// Screen and ScreenPoint are in pixels counted from the bottom-left corner. Canvas is the same
// point in canvas units counted from the middle of the screen, and Visible is how much canvas a
// screen of that size shows.
struct FitCase {
    glm::vec2 Screen;
    glm::vec2 ScreenPoint;
    glm::vec2 Canvas;
    glm::vec2 Visible;
    // GoogleTest finds this friend by argument lookup and uses it to name the row in a failure;
    // without it the row would print as raw bytes.
    friend void PrintTo(const FitCase& c, std::ostream* os) {
        *os << c.Screen.x << "x" << c.Screen.y << " at " << c.ScreenPoint.x << "," << c.ScreenPoint.y;
    }
};

// WithParamInterface adds only the parameter, because EngineTest already brings in the GoogleTest
// fixture base and TestWithParam would bring in a second one.
class UiRootFit : public enginetest::EngineTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(UiRootFit, MapsScreenPixelsToCanvasUnitsAndBack) {
    const FitCase& c = GetParam();
    auto* root = World().CreateGameObject("UiRoot")->AddComponent<engine::UiRoot>();
    const glm::vec2 canvas = root->ScreenToCanvas(c.ScreenPoint, c.Screen);
    EXPECT_NEAR(canvas.x, c.Canvas.x, 1e-3f);
    EXPECT_NEAR(canvas.y, c.Canvas.y, 1e-3f);
    // The way back starts from the computed canvas point, not from the expected one, so this
    // checks that the two conversions undo each other.
    const glm::vec2 back = root->CanvasToScreen(canvas, c.Screen);
    EXPECT_NEAR(back.x, c.ScreenPoint.x, 1e-3f);
    EXPECT_NEAR(back.y, c.ScreenPoint.y, 1e-3f);
    const glm::vec2 visible = engine::UiRoot::VisibleSize(c.Screen);
    EXPECT_NEAR(visible.x, c.Visible.x, 1e-2f);
    EXPECT_NEAR(visible.y, c.Visible.y, 1e-2f);
}

// The rows agree with a scale that is the smaller of width/1080 and height/1920. For 540x960 it is
// 0.5, so pixel 0 lies (0 - 270) / 0.5 = -540 from the middle. For 1080x2400 the ratios are 1 and
// 1.25, so the scale is 1 and the top edge lies at 2400 - 1200 = 1200.
INSTANTIATE_TEST_SUITE_P(Screens, UiRootFit,
                         ::testing::Values(
                             // The design shape at half size: the bottom-left pixel is the canvas corner.
                             FitCase{{540, 960}, {0, 0}, {-540, -960}, {1080, 1920}},
                             FitCase{{540, 960}, {270, 480}, {0, 0}, {1080, 1920}},
                             // A wider window shows more canvas left and right, none cut at the top.
                             FitCase{{1920, 1920}, {1920, 1920}, {960, 960}, {1920, 1920}},
                             // A taller phone shows more canvas above and below.
                             FitCase{{1080, 2400}, {540, 2400}, {0, 1200}, {1080, 2400}}));

class WidgetBase : public enginetest::EngineTest {
protected:
    // A null parent makes a top-level object, which the alpha test uses for a widget with no panel
    // above it.
    engine::GameObject* Object(const std::string& name, engine::GameObject* parent) {
        return World().CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
    }
};

TEST_F(WidgetBase, RectFollowsPositionAndScaleRelativeToTheRoot) {
    engine::GameObject* rootObject = Object("UiRoot", nullptr);
    rootObject->AddComponent<engine::UiRoot>();
    rootObject->GetTransform().SetLocalPosition({1000, 0, 0}); // roots need not sit at the origin
    engine::GameObject* group = Object("Group", rootObject);
    group->GetTransform().SetLocalPosition({100, 50, 0});
    group->GetTransform().SetLocalScale({2, 2, 1});
    auto* box = Object("Box", group)->AddComponent<Box>();
    box->GetTransform()->SetLocalPosition({10, 0, 0});
    box->SetSize({40, 20});

    // The group's scale applies to the box's offset as well as to its size: the centre is at 100 +
    // 2 * 10 = 120 and the half width is 2 * 40 / 2 = 40, giving 80 to 160. In y it is 50 with a
    // half height of 20, giving 30 to 70. The root's own 1000 must drop out.
    const engine::UiRect rect = box->CanvasRect();
    EXPECT_NEAR(rect.Min.x, 80.0f, 1e-3f);
    EXPECT_NEAR(rect.Max.x, 160.0f, 1e-3f);
    EXPECT_NEAR(rect.Min.y, 30.0f, 1e-3f);
    EXPECT_NEAR(rect.Max.y, 70.0f, 1e-3f);
}

TEST_F(WidgetBase, AlphaMultipliesThroughNestedPanels) {
    engine::GameObject* outer = Object("Outer", nullptr);
    outer->AddComponent<engine::Panel>()->SetAlpha(0.5f);
    engine::GameObject* inner = Object("Inner", outer);
    inner->AddComponent<engine::Panel>()->SetAlpha(0.5f);
    auto* box = Object("Box", inner)->AddComponent<Box>();
    box->SetAlpha(0.8f);
    // The product runs over both panels and the box itself: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(box->FinalAlpha(), 0.2f);
    auto* loose = Object("Loose", nullptr)->AddComponent<Box>();
    loose->SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(loose->FinalAlpha(), 0.3f);
}

TEST_F(WidgetBase, NestedClipsIntersect) {
    engine::GameObject* outer = Object("Outer", nullptr);
    auto* outerPanel = outer->AddComponent<engine::Panel>();
    outerPanel->SetClipping(true);
    outerPanel->SetClipRegion({0, 0}, {200, 200});
    engine::GameObject* inner = Object("Inner", outer);
    inner->GetTransform().SetLocalPosition({100, 0, 0});
    auto* innerPanel = inner->AddComponent<engine::Panel>();
    innerPanel->SetClipping(true);
    innerPanel->SetClipRegion({0, 0}, {100, 100});

    // The outer clip spans x from -100 to 100. The inner one is centred on its panel at 100 and
    // spans 50 to 150, so only 50 to 100 passes both. The points are not local to the inner panel:
    // 75 would be outside its 50 unit half width if they were.
    EXPECT_TRUE(innerPanel->IsVisible({75, 0}));
    EXPECT_FALSE(innerPanel->IsVisible({120, 0})) << "inside the inner clip, outside the outer one";
    EXPECT_FALSE(innerPanel->IsVisible({25, 0})) << "inside the outer clip, outside the inner one";
    // With its own clipping off, the inner panel is still limited by the outer one, and 25 lies
    // inside that.
    innerPanel->SetClipping(false);
    EXPECT_TRUE(innerPanel->IsVisible({25, 0}));
}

TEST_F(WidgetBase, RegistryDrawsByPanelDepthThenWidgetDepthThenEnableOrder) {
    engine::GameObject* back = Object("Back", nullptr);
    back->AddComponent<engine::Panel>()->SetDepth(1);
    engine::GameObject* front = Object("Front", nullptr);
    front->AddComponent<engine::Panel>()->SetDepth(2);
    // Created before the widgets of the back panel, so an order by enabling alone would put it
    // first.
    auto* frontLow = Object("FrontLow", front)->AddComponent<Box>();
    auto* backHigh = Object("BackHigh", back)->AddComponent<Box>();
    // Higher than the other widgets' depth but on the lower panel, so it must still come before
    // frontLow: panel depth is compared first.
    backHigh->SetDepth(50);
    auto* backFirst = Object("BackFirst", back)->AddComponent<Box>();
    auto* backSecond = Object("BackSecond", back)->AddComponent<Box>();

    engine::UiRegistry& ui = Engine().GetUi();
    EXPECT_EQ(ui.InDrawOrder(), (std::vector<engine::Widget*>{backFirst, backSecond, backHigh, frontLow}));

    backFirst->GetGameObject()->SetActive(false);
    EXPECT_EQ(ui.InDrawOrder(), (std::vector<engine::Widget*>{backSecond, backHigh, frontLow}));
    backFirst->GetGameObject()->SetActive(true);
    EXPECT_EQ(ui.InDrawOrder(), (std::vector<engine::Widget*>{backSecond, backFirst, backHigh, frontLow}))
        << "a re-enabled widget comes after its equals, as it enabled last";
}

TEST_F(WidgetBase, VersionGrowsOnlyWhenTheLookChanges) {
    auto* box = Object("Box", nullptr)->AddComponent<Box>();
    // Read after the box is set up, so only the setters below can account for a difference.
    const std::uint64_t before = box->Version();
    box->SetSize(box->Size());
    box->SetColor(box->Color());
    EXPECT_EQ(box->Version(), before);
    box->SetAlpha(0.5f);
    EXPECT_GT(box->Version(), before);
}

} // namespace
