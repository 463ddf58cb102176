// Scroll views and centring: a drag that starts on an item moves the list and, released,
// centres the nearest item; CenterOn names its target at once and springs there, paused
// or not; a plain list glides after a flick, stays inside its clip and springs back
// when pulled past its start.
#include "engine/widgets/ScrollView.h"

#include "UiInputFixture.h"
#include "engine/time/Time.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Grid.h"
#include "support/Allocations.h"

#include <ostream>

namespace {

using enginetest::TakeJournal;
using Lines = std::vector<std::string>;

class ScrollTest : public uitest::UiInputTest {
protected:
    // A clipping panel with a scroll view, its content laid out by a grid along the axis,
    // and `count` buttons as items, `spacing` apart.
    void Build(engine::ScrollAxis axis, int count, float spacing, glm::vec2 clip, bool centring) {
        engine::GameObject* view = Object("Scroll", nullptr, {0, 100});
        auto* panel = view->AddComponent<engine::Panel>();
        panel->SetClipping(true);
        panel->SetClipRegion({0, 0}, clip);
        Scroll = view->AddComponent<engine::ScrollView>();
        Scroll->SetAxis(axis);
        Content = Object("Content", view);
        auto* grid = Content->AddComponent<engine::Grid>();
        grid->Arrangement = axis == engine::ScrollAxis::Horizontal ? engine::GridArrangement::Horizontal
                                                                   : engine::GridArrangement::Vertical;
        grid->CellWidth = spacing;
        grid->CellHeight = spacing;
        if (centring) {
            Centre = Content->AddComponent<engine::CenterOnChild>();
        }
        for (int i = 0; i < count; ++i) {
            Items.push_back(
                MakeButton("Item" + std::to_string(i), Content, {0, 0}, glm::vec2(spacing - 20.0f))
                    ->GetGameObject());
        }
        Step();
    }
    // Where an item sits on the canvas.
    glm::vec2 At(int item) {
        return glm::vec2(Items[static_cast<std::size_t>(item)]->GetTransform().Position());
    }
    // The view's centre is at (0, 100).
    glm::vec2 Centre0() { return {0, 100}; }

    engine::ScrollView* Scroll = nullptr;
    engine::GameObject* Content = nullptr;
    engine::CenterOnChild* Centre = nullptr;
    std::vector<engine::GameObject*> Items;
};

struct AxisCase {
    engine::ScrollAxis Axis;
    // A drag that brings item 1 past the middle, and one that stays nearer item 0.
    glm::vec2 Far;
    glm::vec2 Near;
    friend void PrintTo(const AxisCase& c, std::ostream* os) {
        *os << (c.Axis == engine::ScrollAxis::Horizontal ? "horizontal" : "vertical");
    }
};

class ScrollCentring : public ScrollTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(ScrollCentring, ADragReleasedCentresTheNearestItem) {
    Build(GetParam().Axis, 5, 300, {600, 600}, true);
    ASSERT_EQ(At(0), Centre0());

    Drag(Centre0(), Centre0() + GetParam().Far);
    EXPECT_EQ(TakeJournal(), Lines{}) << "the drag started on item 0, yet is no click";
    EXPECT_EQ(Centre->CenteredObject(), Items[1]);
    EXPECT_EQ(Centre->CenteredIndex(), 1);
    Step(90);
    EXPECT_NEAR(glm::distance(At(1), Centre0()), 0.0f, 1e-3f);
    EXPECT_FALSE(Centre->IsSpringing());

    Drag(Centre0(), Centre0() + GetParam().Near);
    Step(90);
    EXPECT_EQ(Centre->CenteredIndex(), 1) << "a short drag springs back to the same item";
    EXPECT_NEAR(glm::distance(At(1), Centre0()), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Axes, ScrollCentring,
                         ::testing::Values(AxisCase{engine::ScrollAxis::Horizontal, {-320, 0}, {100, 0}},
                                           AxisCase{engine::ScrollAxis::Vertical, {0, 320}, {0, -100}}));

TEST_F(ScrollTest, TheListMovesOnlyAlongItsAxis) {
    Build(engine::ScrollAxis::Horizontal, 5, 300, {600, 600}, true);
    Down(Centre0());
    MoveTo(Centre0() + glm::vec2(-100, 80));
    EXPECT_EQ(At(0), Centre0() + glm::vec2(-100, 0));
}

struct PauseCase {
    float TimeScale;
    friend void PrintTo(const PauseCase& c, std::ostream* os) { *os << "time scale " << c.TimeScale; }
};

class CenterOnTarget : public ScrollTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(CenterOnTarget, NamesTheTargetAtOnceAndSpringsItToTheCentre) {
    Build(engine::ScrollAxis::Vertical, 5, 300, {600, 600}, true);
    std::vector<engine::GameObject*> heard;
    Centre->SetOnCenter([&heard](engine::GameObject& o) { heard.push_back(&o); });
    engine::Time::SetTimeScale(GetParam().TimeScale);

    Centre->CenterOn(&Items[3]->GetTransform());
    EXPECT_EQ(Centre->CenteredObject(), Items[3]);
    EXPECT_EQ(Centre->CenteredIndex(), 3);
    EXPECT_EQ(heard, std::vector<engine::GameObject*>{Items[3]});
    EXPECT_NE(At(3), Centre0()) << "the content has not moved yet";

    Step();
    const float firstGap = glm::distance(At(3), Centre0());
    EXPECT_GT(firstGap, 0.0f);
    EXPECT_LT(firstGap, 900.0f) << "it moves from the first frame";
    Step(120);
    EXPECT_NEAR(glm::distance(At(3), Centre0()), 0.0f, 1e-3f);
    engine::Time::SetTimeScale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(Clocks, CenterOnTarget, ::testing::Values(PauseCase{1.0f}, PauseCase{0.0f}));

TEST_F(ScrollTest, RecenterPicksTheActiveItemNearestTheCentre) {
    Build(engine::ScrollAxis::Horizontal, 5, 300, {600, 600}, true);
    Content->GetTransform().SetLocalPosition({-560, 0, 0}); // item 2 is 40 off the centre
    Items[2]->SetActive(false);
    Centre->Recenter();
    EXPECT_EQ(Centre->CenteredIndex(), 1) << "item 1 is 260 off, item 3 is 340 off";
}

// A plain list of ten rows, 80 tall and 100 apart, in a clip 400 tall: it rests with its
// first row at the top of the clip, and row 2 under the canvas point (0, 60).
class PlainList : public ScrollTest {
protected:
    void SetUp() override {
        ScrollTest::SetUp();
        Build(engine::ScrollAxis::Vertical, 10, 100, {400, 400}, false);
        Step(60);
    }
    float Top() { return At(0).y + 40.0f; }
    float Bottom() { return At(9).y - 40.0f; }
    static constexpr float ViewTop = 300.0f;
    static constexpr float ViewBottom = -100.0f;
};

TEST_F(PlainList, RestsWithItsFirstRowAtTheTop) {
    EXPECT_NEAR(Top(), ViewTop, 1e-3f);
}

TEST_F(PlainList, AFlickGlidesOnAfterReleaseAndStopsInsideTheClip) {
    Down({0, 60});
    for (int i = 1; i <= 3; ++i) {
        MoveTo({0, 60.0f + static_cast<float>(i) * 60.0f});
    }
    Up({0, 240});
    const float atRelease = Top();
    EXPECT_GT(Scroll->Velocity(), 0.0f);
    Step(5);
    EXPECT_GT(Top(), atRelease + 10.0f) << "the list keeps moving up after the finger lifted";
    Step(240);
    EXPECT_FLOAT_EQ(Scroll->Velocity(), 0.0f);
    EXPECT_GE(Top(), ViewTop - 1e-3f);
    EXPECT_LE(Bottom(), ViewBottom + 1e-3f);
}

TEST_F(PlainList, PulledPastItsStartItSpringsBack) {
    Drag({0, 60}, {0, -140});
    EXPECT_LT(Top(), ViewTop - 50.0f) << "past the start it follows the finger, at half speed";
    EXPECT_GT(Top(), ViewTop - 200.0f);
    Step(120);
    EXPECT_NEAR(Top(), ViewTop, 1e-3f);
}

TEST_F(PlainList, PulledPastItsEndItSpringsBackToTheEnd) {
    Drag({0, 60}, {0, 760}, 10);
    Step(240);
    EXPECT_NEAR(Bottom(), ViewBottom, 1e-3f);
}

TEST_F(ScrollTest, DraggingGlidingAndCentringFramesAllocateNothing) {
    Build(engine::ScrollAxis::Horizontal, 40, 150, {600, 600}, true);
    long allocations = 0;
    const auto frame = [&](engine::TouchPhase phase, float x) {
        Device().QueueTouch(0, phase, ToScreen({x, 100}));
        allocations += AllocationsDuring([&] { Step(); });
    };
    for (int round = 0; round < 3; ++round) {
        frame(engine::TouchPhase::Began, 0);
        for (int i = 1; i <= 20; ++i) {
            frame(engine::TouchPhase::Moved, static_cast<float>(-15 * i));
        }
        frame(engine::TouchPhase::Ended, -300);
        allocations += AllocationsDuring([&] { Step(30); });
        if (round == 0) {
            allocations = 0; // the first round sizes the engine's buffers
        }
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(Centre->CenteredIndex(), 2) << "the drags moved the list";
}

} // namespace
