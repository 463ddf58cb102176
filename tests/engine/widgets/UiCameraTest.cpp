// The UI camera: which collider a touch hits (depth order, clips, fades, switched-off
// objects), when a touch is a click and when a drag, where pointer-up goes, the queries
// the hub input uses, and a steady frame of touches over a full screen allocating nothing.
#include "UiInputFixture.h"
#include "support/Allocations.h"

#include <functional>
#include <ostream>

namespace {

using enginetest::TakeJournal;
using Lines = std::vector<std::string>;

// Two buttons at the same place, each in its own panel; the front one is changed per case.
struct Stack {
    // Starts at depth 0 against 1 for the front panel, so an unchanged stack gives the tap to
    // Front.
    engine::Panel* BackPanel;
    engine::Panel* FrontPanel;
    engine::Button* Back;
    engine::Button* Front;
};

// Change runs on the finished stack before its first frame. Expected is the object name of the
// button that must get the click, without the ".Click" the journal adds.
struct HitCase {
    const char* Name;
    std::function<void(Stack&)> Change;
    const char* Expected;
    // GoogleTest picks this up by argument-dependent lookup and prints the case name; without it a
    // failure would show the raw bytes of the struct.
    friend void PrintTo(const HitCase& c, std::ostream* os) { *os << c.Name; }
};

class UiCameraHit : public uitest::UiInputTest, public ::testing::WithParamInterface<HitCase> {};

// Both buttons are 200 x 200 and centred on the origin, so they cover -100 to 100 on each axis and
// the tap at (30, -40) lies inside both until a case changes something.
TEST_P(UiCameraHit, TapReachesTheTopMostVisibleButtonOnly) {
    Stack stack{};
    stack.BackPanel = AddPanel("BackPanel", nullptr, 0);
    // The extra "Outer" object gives one case a parent on which to put a clipping panel.
    stack.FrontPanel = AddPanel("FrontPanel", Object("Outer", nullptr), 1);
    // Back is made before Front. That order decides the winner in the case where panel and widget
    // depths tie.
    stack.Back = MakeButton("Back", stack.BackPanel->GetGameObject(), {0, 0});
    stack.Front = MakeButton("Front", stack.FrontPanel->GetGameObject(), {0, 0});
    GetParam().Change(stack);
    Step();

    Tap({30, -40});
    // The whole journal is compared, so a click that also reached the covered button would add a
    // line and fail the case.
    EXPECT_EQ(TakeJournal(), (Lines{std::string(GetParam().Expected) + ".Click"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiCameraHit,
    ::testing::Values(
        HitCase{"FrontPanelOnTop", [](Stack&) {}, "Front"},
        HitCase{"FrontPanelBelow", [](Stack& s) { s.FrontPanel->SetDepth(-1); }, "Back"},
        HitCase{"FrontPanelTransparent", [](Stack& s) { s.FrontPanel->SetAlpha(0.0f); }, "Back"},
        HitCase{"FrontWidgetFadedOut",
                [](Stack& s) { s.Front->GetGameObject()->GetComponent<engine::Widget>()->SetAlpha(0.0005f); },
                "Back"},
        HitCase{"FrontClippedAway",
                [](Stack& s) {
                    s.FrontPanel->SetClipping(true);
                    // The region is a centre and a size: x 200 to 400, y -100 to 100. The tap at x
                    // = 30 is outside it although it is still inside Front's collider.
                    s.FrontPanel->SetClipRegion({300, 0}, {200, 200});
                },
                "Back"},
        HitCase{"FrontClipOfAnOuterPanel",
                [](Stack& s) {
                    // The front panel's parent clips; the front panel itself does not.
                    auto* outer = s.FrontPanel->GetGameObject()->GetTransform().Parent();
                    auto* clip = outer->GetGameObject()->AddComponent<engine::Panel>();
                    clip->SetClipping(true);
                    // Lets through y 450 to 550 only, far from the tap at y = -40. Front's own
                    // panel has no clip, so the click reaches Back only if clips of panels further
                    // up count too.
                    clip->SetClipRegion({0, 500}, {100, 100});
                },
                "Back"},
        HitCase{"FrontColliderDisabled",
                [](Stack& s) {
                    // The widget stays enabled and drawn; losing the collider alone is enough to
                    // let the touch through.
                    s.Front->GetGameObject()->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
                },
                "Back"},
        HitCase{"FrontObjectInactive", [](Stack& s) { s.Front->GetGameObject()->SetActive(false); }, "Back"},
        HitCase{"SamePanelDepthLaterEnabledWins", [](Stack& s) { s.FrontPanel->SetDepth(0); }, "Front"},
        HitCase{"SamePanelDepthHigherWidgetWins",
                [](Stack& s) {
                    // Brings the front panel down to the back panel's depth, so that the widget
                    // depth set next decides and not the panels.
                    s.FrontPanel->SetDepth(0);
                    s.Back->GetGameObject()->GetComponent<engine::Widget>()->SetDepth(3);
                },
                "Back"},
        HitCase{"FrontHitAreaMovedOff",
                [](Stack& s) {
                    // The hit area now covers y 300 to 500 while the widget stays where it was,
                    // which shows that touches test the collider and not the drawn rectangle.
                    s.Front->GetGameObject()->GetComponent<engine::BoxCollider2D>()->SetCenter({0, 400});
                },
                "Back"}));

// MovePixels is in screen pixels, while the threshold is in canvas units, so the same move can
// fall on either side of it. On 540 x 960 one pixel is two units: 15 px make 30 units, a drag, but
// on 1080 x 1920 they make 15 units, still a click.
struct ThresholdCase {
    glm::vec2 Screen;
    float MovePixels;
    bool Click;
    friend void PrintTo(const ThresholdCase& c, std::ostream* os) {
        *os << c.Screen.x << "x" << c.Screen.y << " moved " << c.MovePixels << "px";
    }
};

class UiCameraThreshold : public uitest::UiInputTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(UiCameraThreshold, AMoveBeyondTheDragThresholdIsNoClick) {
    const ThresholdCase& c = GetParam();
    // Must come before ToScreen, which reads the device's current size to turn canvas points into
    // pixels.
    Device().SetScreenSize(static_cast<int>(c.Screen.x), static_cast<int>(c.Screen.y));
    // At 600 x 600 the button reaches 300 units from its centre and the longest move here is 30
    // units, so the finger stays on the button. A missing click can then come only from the
    // threshold.
    MakeButton("Button", nullptr, {0, 0}, {600, 600});
    const glm::vec2 start = ToScreen({0, 0});
    // Queued directly and not through the fixture's Down, because the offset of the next events is
    // in pixels and Down takes canvas points.
    Device().QueueTouch(0, engine::TouchPhase::Began, start);
    Step();
    Device().QueueTouch(0, engine::TouchPhase::Moved, start + glm::vec2(c.MovePixels, 0));
    Step();
    // Lifts exactly where the move ended, so the release adds no movement of its own.
    Device().QueueTouch(0, engine::TouchPhase::Ended, start + glm::vec2(c.MovePixels, 0));
    Step();
    EXPECT_EQ(TakeJournal(), c.Click ? Lines{"Button.Click"} : Lines{});
}

// The threshold is 20 canvas units: 20 px on the design screen, 40 px on one twice as large.
INSTANTIATE_TEST_SUITE_P(Screens, UiCameraThreshold,
                         ::testing::Values(ThresholdCase{{1080, 1920}, 15, true},
                                           ThresholdCase{{1080, 1920}, 25, false},
                                           ThresholdCase{{2160, 3840}, 30, true},
                                           ThresholdCase{{2160, 3840}, 50, false},
                                           ThresholdCase{{540, 960}, 15, false}));

// A covers x -300 to -100 and B covers x 100 to 300, both y -100 to 100. The gap between them and
// everything above y = 100 is free of hit areas, which the cases use as empty ground.
class UiCameraPointer : public uitest::UiInputTest {
protected:
    void SetUp() override {
        // Creates the root and the camera, which Hittable and the cases need, so it has to run
        // first.
        UiInputTest::SetUp();
        A = Hittable("A", nullptr, {-200, 0})->AddComponent<uitest::PointerLog>();
        B = Hittable("B", nullptr, {200, 0})->AddComponent<uitest::PointerLog>();
        Step();
    }
    uitest::PointerLog* A = nullptr;
    uitest::PointerLog* B = nullptr;
};

TEST_F(UiCameraPointer, TapSendsDownPressUpReleaseThenClick) {
    Down({-200, 0});
    // The pressed object is kept per finger from the frame of the touch until the frame of the
    // lift, after which it is null again.
    EXPECT_EQ(Camera->PressedObject(0), A->GetGameObject());
    Up({-200, 0});
    EXPECT_EQ(Camera->PressedObject(0), nullptr);
    EXPECT_EQ(TakeJournal(),
              (Lines{"A.PointerDown", "A.Press(true)", "A.PointerUp", "A.Press(false)", "A.Click"}));
}

TEST_F(UiCameraPointer, PointerUpGoesToThePressedObjectWhereverTheFingerLifts) {
    // Four even moves of 100 units, the first already beyond the 20-unit threshold. The finger
    // lifts in the middle of B.
    Drag({-200, 0}, {200, 0});
    EXPECT_EQ(TakeJournal(), (Lines{"A.PointerDown", "A.Press(true)", "A.PointerUp", "A.Press(false)"}))
        << "B hears nothing, and a drag is no click";

    // Only this first drag presses A. The one after it starts at y = 300, off both objects, so the
    // single set of calls expected below belongs to this one.
    Drag({-200, 0}, {-200, 300});
    Drag({-200, 300}, {-200, 0});
    EXPECT_EQ(TakeJournal(), (Lines{"A.PointerDown", "A.Press(true)", "A.PointerUp", "A.Press(false)"}))
        << "a press off the UI gets nothing even when it lifts over A";
}

TEST_F(UiCameraPointer, LiftingOffTheObjectWithoutDraggingIsNoClick) {
    // Released just outside A's edge, within the drag threshold of where it went down.
    Down({-110, 0});
    // A's edge is at x = -100. The finger travels 15 units, under the threshold of 20, and ends 5
    // units outside, so it is the place of the release that prevents the click and not a drag.
    Up({-95, 0});
    EXPECT_EQ(TakeJournal(), (Lines{"A.PointerDown", "A.Press(true)", "A.PointerUp", "A.Press(false)"}));
}

TEST_F(UiCameraPointer, ACancelledTouchReleasesWithoutAClick) {
    Down({-200, 0});
    // The fixture's helpers send began, moved and ended touches only, so the cancel event is built
    // by hand.
    engine::InputEvent cancel;
    cancel.Kind = engine::InputEventKind::FingerCancel;
    // Still over A and without any movement, so a plain lift here would have been a click; the
    // kind of the event makes the difference.
    cancel.Position = ToScreen({-200, 0});
    Device().QueueInput(cancel);
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"A.PointerDown", "A.Press(true)", "A.PointerUp", "A.Press(false)"}));
}

TEST_F(UiCameraPointer, TwoFingersPressTwoObjects) {
    Down({-200, 0}, 0);
    Down({200, 0}, 1);
    EXPECT_EQ(Camera->PressedObject(0), A->GetGameObject());
    EXPECT_EQ(Camera->PressedObject(1), B->GetGameObject());
    // Lifted in the reverse order of the presses: each finger must keep its own pressed object,
    // and one lifting must not end or spoil the other's click.
    Up({200, 0}, 1);
    Up({-200, 0}, 0);
    EXPECT_EQ(TakeJournal(),
              (Lines{"A.PointerDown", "A.Press(true)", "B.PointerDown", "B.Press(true)", "B.PointerUp",
                     "B.Press(false)", "B.Click", "A.PointerUp", "A.Press(false)", "A.Click"}));
}

TEST_F(UiCameraPointer, DragsGoToTheNearestDragTakerAboveThePressedObject) {
    engine::GameObject* list = Object("List", nullptr);
    // The argument makes this log want drags. Item has no receiver and Row has none either, so the
    // search has to climb two parents to get here.
    auto* taker = list->AddComponent<uitest::PointerLog>(true);
    engine::GameObject* item = Hittable("Item", Object("Row", list), {0, 300});
    Step();
    // Drops anything logged so far, leaving only what the drag itself causes.
    TakeJournal();

    // Four moves of 30 units each. The first passes the 20-unit threshold, and its full 30 units
    // must be delivered for the sum to reach 120.
    Drag({0, 300}, {0, 420});
    EXPECT_FLOAT_EQ(taker->Dragged.x, 0.0f);
    EXPECT_FLOAT_EQ(taker->Dragged.y, 120.0f) << "the whole movement, the part within the threshold too";
    // OnDrag adds to Dragged without a journal line. The missing PointerDown shows that List
    // receives the drag but not the press, which belongs to Item.
    EXPECT_EQ(TakeJournal(), (Lines{"List.DragEnd"}));
    EXPECT_EQ(A->Dragged, glm::vec2(0.0f));
    (void)item;
}

struct OverCase {
    glm::vec2 Canvas;
    bool Over;
    friend void PrintTo(const OverCase& c, std::ostream* os) { *os << c.Canvas.x << "," << c.Canvas.y; }
};

class UiCameraOver : public uitest::UiInputTest, public ::testing::WithParamInterface<OverCase> {};

TEST_P(UiCameraOver, IsOverUiOnlyOverAVisibleHitArea) {
    // Covers x -300 to -100, so the points at -299 and -300.5 test just inside and just outside
    // its left edge.
    MakeButton("Open", nullptr, {-200, 0});
    engine::Panel* clip = AddPanel("Clip", nullptr, 0);
    clip->SetClipping(true);
    // The clip spans y 0 to 100, while the button spans -100 to 100. The point (200, -50) is
    // therefore inside the collider but clipped away, and must not count as UI.
    clip->SetClipRegion({200, 50}, {200, 100}); // lets through the upper half of the button below
    MakeButton("Clipped", clip->GetGameObject(), {200, 0});
    Step();
    EXPECT_EQ(Camera->IsOverUi(ToScreen(GetParam().Canvas)), GetParam().Over);

    // No finger is down yet, so the answer is false whatever the point; the query above takes a
    // position and needs no touch.
    EXPECT_FALSE(Camera->IsFirstTouchOverUi());
    Down(GetParam().Canvas);
    EXPECT_EQ(Camera->IsFirstTouchOverUi(), GetParam().Over);
    EXPECT_EQ(engine::UiCamera::Main(World()), Camera);
}

INSTANTIATE_TEST_SUITE_P(Points, UiCameraOver,
                         ::testing::Values(OverCase{{-200, 0}, true}, OverCase{{-299, 99}, true},
                                           OverCase{{-300.5f, 0}, false}, OverCase{{0, 0}, false},
                                           OverCase{{200, 50}, true}, OverCase{{200, -50}, false}));

TEST_F(UiCameraPointer, SteadyFramesOfTapsOverThreeHundredWidgetsAllocateNothing) {
    engine::GameObject* screen = AddPanel("Screen", nullptr, 2)->GetGameObject();
    int presses = 0;
    for (int i = 0; i < 300; ++i) {
        // Fifteen columns 75 units apart and twenty rows 90 apart. For example i = 31 is column 1,
        // row 2, at (-450, -720). At 70 x 80 the buttons leave narrow gaps, so some taps miss.
        const glm::vec2 at{-525.0f + static_cast<float>(i % 15) * 75.0f,
                           -900.0f + static_cast<float>(i / 15) * 90.0f};
        auto* button =
            Hittable("Button" + std::to_string(i), screen, at, {70, 80})->AddComponent<engine::Button>();
        button->SetOnPress([&presses](engine::GameObject&, bool down) { presses += down ? 1 : 0; });
    }
    Step();
    // Fingers go down and lift in turn, wandering over the whole grid.
    const auto frame = [&](int i) {
        // The two steps wrap at the grid's size, so successive points jump about: i = 40 gives
        // 1480 % 1050 = 430, x = -90, and 2120 % 1790 = 330, y = -560.
        const glm::vec2 at{-520.0f + static_cast<float>(i * 37 % 1050),
                           -890.0f + static_cast<float>(i * 53 % 1790)};
        // Queued outside the measured part, so what the test device allocates to hold the event is
        // not counted.
        Device().QueueTouch(0, i % 2 == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Ended,
                            ToScreen(at));
        return AllocationsDuring([&] {
            Step();
            Camera->Raycast(ToScreen(at));
        });
    };
    // Three down and lift pairs whose counts are ignored, giving buffers that are kept between
    // frames the chance to reach their size.
    for (int i = 0; i < 6; ++i) {
        frame(i);
    }
    long allocations = 0;
    // Starting on an even number keeps the pairs in step: the warm-up ended with a lift, so this
    // begins with a finger going down.
    for (int i = 6; i < 146; ++i) {
        allocations += frame(i);
    }
    EXPECT_EQ(allocations, 0);
    // Guards the result above, since frames in which no touch hit anything could pass without
    // testing the press path.
    EXPECT_GT(presses, 40) << "most taps land on a button";
}

} // namespace
