// Tweens: forward, reverse and reset from wherever they are, their on-finished calls,
// delay, easing and styles, unscaled time, freezing while inactive, and layouts that
// set them up.
#include "AnimFixture.h"
#include "engine/anim/TweenPosition.h"
#include "engine/anim/TweenRotation.h"
#include "engine/anim/TweenScale.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/World.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace enginetest {
namespace {

using ::testing::ElementsAre;

// Tests here play a tween by hand, step frames of 0.25 s and read the object's x, which then
// stands for the tween's progress. Finishes are counted in a member, so one test can check both
// where a tween ended and how often it said so.
class EngineTween : public AnimTest {
protected:
    // A tween from x 0 to x 4 over one second: each quarter-second frame moves it by 1.
    engine::TweenPosition* MakeTween(float delay = 0.0f,
                                     engine::TweenStyle style = engine::TweenStyle::Once) {
        engine::GameObject* object = World().CreateGameObject("Panel");
        auto* tween = object->AddComponent<engine::TweenPosition>();
        tween->To = glm::vec3(4, 0, 0);
        tween->Delay = delay;
        tween->Style = style;
        // The callback holds the fixture's address, which is fine because the fixture lives until
        // the test body has ended. It is added first, so it counts a finish before callbacks that
        // a test adds later.
        tween->AddOnFinished([this] { ++m_finishes; });
        return tween;
    }
    static float X(const engine::Tweener* tween) { return tween->GetTransform()->LocalPosition().x; }

    int m_finishes = 0;
};

// A script of one letter per action: F forward, R reverse, Z reset to the beginning, s a frame.
struct TweenScript {
    const char* Name;
    const char* Script;
    // In seconds; 0.5 is two frames of waiting.
    float Delay;
    // The x after the last action, equal to the number of frames played from the start.
    float EndX;
    int Finishes;
    // Whether the tween is still enabled at the end; a finished tween switches itself off.
    bool Playing;
};

void PrintTo(const TweenScript& c, std::ostream* os) {
    *os << c.Name << " (" << c.Script << ")";
}

class EngineTweenScript : public EngineTween, public ::testing::WithParamInterface<TweenScript> {};

TEST_P(EngineTweenScript, EndsWhereItShouldAndCallsOnFinishedOncePerFinish) {
    const TweenScript& c = GetParam();
    engine::TweenPosition* tween = MakeTween(c.Delay);
    EXPECT_FALSE(tween->Enabled()); // waits for a play
    // The actions between two frames take effect together, so "FssRs" turns the tween and then
    // gives it one frame in the new direction.
    for (const char* action = c.Script; *action; ++action) {
        switch (*action) {
        case 'F':
            tween->PlayForward();
            break;
        case 'R':
            tween->PlayReverse();
            break;
        case 'Z':
            tween->ResetToBeginning();
            break;
        // Any letter without a case of its own counts as a frame.
        default:
            Step();
        }
    }
    EXPECT_FLOAT_EQ(X(tween), c.EndX);
    EXPECT_EQ(m_finishes, c.Finishes);
    EXPECT_EQ(tween->Enabled(), c.Playing);
}

// "FssRsFsss" goes 1, 2, turns to 1, then 2, 3, 4 and finishes once, since turning is no finish.
// "Rs" is already at its end and finishes on the next frame. With a delay of 0.5 s, "Fsss" waits
// two frames and moves in the third, to 1. Turning it then takes effect at once, but a reset waits
// again, so "FsssZss" is still at 0 and playing. Resetting keeps the direction and does not start
// a finished tween.
INSTANTIATE_TEST_SUITE_P(
    Scripts, EngineTweenScript,
    ::testing::Values(TweenScript{"Forward", "Fssss", 0, 4, 1, false},
                      TweenScript{"ForwardStaysAtTheEnd", "Fssssss", 0, 4, 1, false},
                      TweenScript{"ForwardPartWay", "Fss", 0, 2, 0, true},
                      TweenScript{"ReversedHalfWay", "FssRss", 0, 0, 1, false},
                      TweenScript{"ReversedHalfWayThenForwardAgain", "FssRsFsss", 0, 4, 1, false},
                      TweenScript{"ResetWhilePlayingForward", "FssZssss", 0, 4, 1, false},
                      TweenScript{"ResetWhileReversingKeepsTheHideGoing", "FssssRsZssss", 0, 0, 2, false},
                      TweenScript{"ResetOfAFinishedTweenDoesNotPlayIt", "FssssZss", 0, 0, 1, false},
                      TweenScript{"ReverseFromTheStartFinishesAtOnce", "Rs", 0, 0, 1, false},
                      TweenScript{"PlayAgainAtTheEndFinishesAgain", "FssssFs", 0, 4, 2, false},
                      TweenScript{"DelayIsWaitedFirst", "Fsss", 0.5f, 1, 0, true},
                      TweenScript{"NoDelayWhenTurningWhilePlaying", "FsssRs", 0.5f, 0, 1, false},
                      TweenScript{"ResetWaitsTheDelayAgain", "FsssZss", 0.5f, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EngineTween, RunsInAPauseAndFreezesWhileItsObjectIsInactive) {
    engine::TweenPosition* tween = MakeTween();
    // The tween was given no time setting, so its moving on at scale 0 shows that unscaled time is
    // the default.
    Engine().GetTime().SetScale(0.0f);
    tween->PlayForward();
    Step(2);
    EXPECT_FLOAT_EQ(X(tween), 2);
    tween->GetGameObject()->SetActive(false);
    Step(3);
    EXPECT_FLOAT_EQ(X(tween), 2);
    // Being switched on again resumes from x 2 without a new play, so two more frames reach 4.
    tween->GetGameObject()->SetActive(true);
    Step(2);
    EXPECT_FLOAT_EQ(X(tween), 4);
    EXPECT_EQ(m_finishes, 1);
}

TEST_F(EngineTween, AFinishCallbackMayPlayTheTweenBack) {
    engine::TweenPosition* tween = MakeTween();
    tween->AddOnFinished([tween] {
        // Without this test the reverse run would call PlayReverse again at its end, and a reverse
        // from the start finishes again at once, so the tween would never come to rest.
        if (tween->PlaysForward()) {
            tween->PlayReverse();
        }
    });
    tween->PlayForward();
    Step(4);
    // A play requested inside the callback must survive the finish; switching the tween off after
    // its callbacks would undo it.
    EXPECT_TRUE(tween->Enabled());
    Step(4);
    EXPECT_FLOAT_EQ(X(tween), 0);
    EXPECT_EQ(m_finishes, 2);
    EXPECT_FALSE(tween->Enabled());
}

// The place of a repeating tween after a number of frames, four of which make one pass.
struct StyleCase {
    const char* Name;
    engine::TweenStyle Style;
    int Frames;
    float X;
};

void PrintTo(const StyleCase& c, std::ostream* os) {
    *os << c.Name;
}

class EngineTweenStyle : public EngineTween, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(EngineTweenStyle, RepeatingStylesNeverFinish) {
    engine::TweenPosition* tween = MakeTween(0.0f, GetParam().Style);
    tween->PlayForward();
    Step(GetParam().Frames);
    EXPECT_FLOAT_EQ(X(tween), GetParam().X);
    // Repeating styles have no end to report, so they stay enabled and never call the finish
    // callbacks.
    EXPECT_TRUE(tween->Enabled());
    EXPECT_EQ(m_finishes, 0);
}

// Five frames are 1.25 passes: a loop is a quarter into its second pass at x 1, while ping-pong is
// a quarter into its way back at x 3. Eight frames bring ping-pong back to 0, and ten put it
// half-way out again at x 2.
INSTANTIATE_TEST_SUITE_P(
    Styles, EngineTweenStyle,
    ::testing::Values(StyleCase{"LoopStartsOver", engine::TweenStyle::Loop, 5, 1},
                      StyleCase{"PingPongComesBack", engine::TweenStyle::PingPong, 5, 3},
                      StyleCase{"PingPongBackAtTheStart", engine::TweenStyle::PingPong, 8, 0},
                      StyleCase{"PingPongGoesOutAgain", engine::TweenStyle::PingPong, 10, 2}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(EngineEase, EveryMethodRunsFromZeroToOneWithItsOwnMiddle) {
    struct Case {
        engine::TweenMethod Method;
        float Quarter, Half;
    };
    // The sine curves at a quarter and a half: ease-in is 1 - cos(t * pi / 2), about 0.076 at
    // 0.25, and ease-out is sin(t * pi / 2), about 0.383. Ease-in-out is 0.5 - 0.5 * cos(t * pi),
    // about 0.146, and passes 0.5 in the middle like the straight line.
    const Case cases[] = {
        {engine::TweenMethod::Linear, 0.25f, 0.5f},
        {engine::TweenMethod::EaseIn, 1.0f - std::cos(0.125f * 3.14159265f), 1.0f - std::sqrt(0.5f)},
        {engine::TweenMethod::EaseOut, std::sin(0.125f * 3.14159265f), std::sqrt(0.5f)},
        {engine::TweenMethod::EaseInOut, 0.5f - 0.5f * std::sqrt(0.5f), 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Method));
        EXPECT_FLOAT_EQ(engine::Ease(c.Method, 0.0f), 0.0f);
        // The middle values come from trigonometry and may differ in the last digits, so they get
        // a tolerance.
        EXPECT_NEAR(engine::Ease(c.Method, 0.25f), c.Quarter, 1e-6f);
        EXPECT_NEAR(engine::Ease(c.Method, 0.5f), c.Half, 1e-6f);
        EXPECT_FLOAT_EQ(engine::Ease(c.Method, 1.0f), 1.0f);
        // Input past 1 is held at the end, so a frame that overshoots the duration cannot push a
        // tween beyond its target.
        EXPECT_FLOAT_EQ(engine::Ease(c.Method, 1.5f), 1.0f);
    }
}

// A hide tween as a layout writes it: it waits for a play, and its end calls the layer's event method.
TEST_F(EngineTween, ALayoutSetsUpTheTweensAndTheirOnFinishedCalls) {
    const nlohmann::json prefab = nlohmann::json::parse(R"({"Name": "Layer", "Components": [
        {"Type": "TweenPosition", "From": [0, -8, 0], "To": [0, 8, 0], "Duration": 0.5, "Method": "EaseInOut",
         "OnFinished": [{"Target": "Events", "Method": "Ping", "Int": 7}, {"Target": "Events", "Method": "Poke"}]},
        {"Type": "TweenScale", "From": [0, 0, 0], "To": [2, 2, 2], "Duration": 1, "Delay": 0.25,
         "Style": "PingPong", "PlayOnEnable": true},
        {"Type": "TweenRotation", "To": [0, 90, 0], "PlayOnEnable": true}],
        "Children": [{"Name": "Events", "Components": [{"Type": "AnimListener"}]}]})");
    engine::GameObject* layer =
        engine::SceneBuilder::Instantiate(World(), prefab, "content/Prefab/Layer.json");
    auto* move = layer->GetComponent<engine::TweenPosition>();
    auto* scale = layer->GetComponent<engine::TweenScale>();
    auto* turn = layer->GetComponent<engine::TweenRotation>();
    // Without "PlayOnEnable" a tween from a layout stays off until it is played; the scale tween
    // below sets it and runs at once.
    EXPECT_FALSE(move->Enabled());
    EXPECT_TRUE(scale->Enabled());
    EXPECT_EQ(move->Method, engine::TweenMethod::EaseInOut);

    Step(2); // the scale waits out its delay first; the rotation is half-way
    // The first frame is used up by the delay of 0.25 s. The second moves a quarter of the way
    // from 0 to 2, which is 0.5.
    EXPECT_FLOAT_EQ(scale->GetTransform()->LocalScale().x, 0.5f);
    EXPECT_NEAR(turn->GetTransform()->LocalEulerAngles().y, 45.0f, 1e-3f);
    move->PlayForward();
    Step();
    // One frame is half of the 0.5 s duration, and ease-in-out is exactly half-way there, so y
    // lies midway between -8 and 8.
    EXPECT_FLOAT_EQ(layer->GetTransform().LocalPosition().y, 0.0f);
    Step(3);
    EXPECT_FLOAT_EQ(layer->GetTransform().LocalPosition().y, 8.0f);
    // The move started after frame 2 and ends on frame 4, and its two calls run in the order of
    // the list. Frames 5 and 6 add nothing, as the tween is finished.
    EXPECT_THAT(TakeJournal(), ElementsAre("Ping(7)@4", "Poke@4"));
}

} // namespace
} // namespace enginetest
