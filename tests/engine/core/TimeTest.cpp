// The frame clocks: capped frame time, scaled delta time and the fixed steps of a frame.
#include "engine/time/Time.h"

#include "engine/EngineFixture.h"
#include "engine/core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <vector>

namespace enginetest {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// Feeds frame lengths to the clock and checks the deltas, totals and numbers of fixed steps that
// come out. A frame length is first limited to between zero and a third of a second, then scaled,
// and the scaled time is spent in fixed steps of a sixtieth, four at most per frame. The first
// tests use a clock on its own; the later ones run the whole engine, where a recorder notes the
// static clock values from inside Update.
constexpr double Frame60 = 1.0 / 60.0;
constexpr double Cap = 1.0 / 3.0;

// Unscaled is the frame length after the cap, Delta is Unscaled times Scale, and StepsEachFrame
// follows from Delta: 0.05 s at normal speed is three sixtieths, so 3 steps.
struct ClockCase {
    const char* Name;
    double FrameSeconds;
    float Scale;
    double Unscaled;
    double Delta;
    int StepsEachFrame;
};

class EngineClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(EngineClock, EveryFrameHasTheCappedScaledDeltaAndItsFixedSteps) {
    const ClockCase& c = GetParam();
    engine::Time time;
    time.SetScale(c.Scale);
    // Repeating the frame shows up drift: if rounding ate into the time left over, some frame of
    // the 0.05 s case would run 2 or 4 steps instead of 3.
    for (int frame = 1; frame <= 30; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(time.BeginFrame(c.FrameSeconds), c.StepsEachFrame);
        EXPECT_NEAR(time.UnscaledDelta(), c.Unscaled, 1e-12);
        EXPECT_NEAR(time.Delta(), c.Delta, 1e-12);
    }
    EXPECT_EQ(time.FrameCount(), 30u);
    EXPECT_NEAR(time.RealTime(), 30 * c.Unscaled, 1e-9);
    EXPECT_NEAR(time.GameTime(), 30 * c.Delta, 1e-9);
}

// The cap applies before the scale, so one second at double speed gives a delta of 2/3 s, which is
// not capped again. That is forty steps' worth, of which four run.
INSTANTIATE_TEST_SUITE_P(
    Frames, EngineClock,
    ::testing::Values(ClockCase{"SixtiethAtNormalSpeed", Frame60, 1.0f, Frame60, Frame60, 1},
                      ClockCase{"SixtiethWhilePaused", Frame60, 0.0f, Frame60, 0.0, 0},
                      ClockCase{"SixtiethAtDoubleSpeed", Frame60, 2.0f, Frame60, 2 * Frame60, 2},
                      ClockCase{"TwentiethAtNormalSpeed", 0.05, 1.0f, 0.05, 0.05, 3},
                      ClockCase{"OneSecondIsCapped", 1.0, 1.0f, Cap, Cap, 4},
                      ClockCase{"OneSecondAtDoubleSpeed", 1.0, 2.0f, Cap, 2 * Cap, 4},
                      ClockCase{"OneSecondWhilePaused", 1.0, 0.0f, Cap, 0.0, 0},
                      ClockCase{"BackwardsIsNothing", -0.5, 1.0f, 0.0, 0.0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(EngineClockSteps, HalfSpeedRunsAFixedStepEveryOtherFrame) {
    engine::Time time;
    time.SetScale(0.5f);
    std::vector<int> steps;
    for (int frame = 0; frame < 60; ++frame) {
        // Each frame brings half a step of game time. The unused half must carry over to the next
        // frame, or no step would ever run; sixty frames make thirty.
        steps.push_back(time.BeginFrame(Frame60));
    }
    EXPECT_THAT(steps, Each(::testing::AnyOf(0, 1)));
    EXPECT_EQ(std::accumulate(steps.begin(), steps.end(), 0), 30);
}

TEST(EngineClockSteps, ANegativeScaleReadsAsZero) {
    engine::Time time;
    time.SetScale(-1.0f);
    // The scale is clamped when it is set, so reading it back gives 0 and not -1.
    EXPECT_EQ(time.Scale(), 0.0f);
    EXPECT_EQ(time.BeginFrame(Frame60), 0);
    EXPECT_EQ(time.Delta(), 0.0);
}

// A recorder that notes the clocks it sees in Update and counts its fixed steps.
class ClockReader final : public Recorder {
public:
    void FixedUpdate() override { ++FixedThisFrame; }
    // Fixed steps run before Update within a frame, so the count read here belongs to this frame;
    // the reset starts the next one from zero.
    void Update() override {
        Deltas.push_back(engine::Time::DeltaTime());
        Unscaled.push_back(engine::Time::UnscaledDeltaTime());
        FixedPerFrame.push_back(FixedThisFrame);
        FixedThisFrame = 0;
    }
    int FixedThisFrame = 0;
    std::vector<float> Deltas;
    std::vector<float> Unscaled;
    std::vector<int> FixedPerFrame;
};

using EngineFrameClock = EngineTest;

TEST_F(EngineFrameClock, ALongDeviceFrameIsCappedAndRunsAtMostFourFixedSteps) {
    // Each frame of this device lasts a full second, well over the cap.
    Engine(std::make_unique<SteppingBackend>(1.0));
    ClockReader* reader = World().CreateGameObject("Clock")->AddComponent<ClockReader>();
    engine::Time::SetTimeScale(0.5f);
    Step(3);
    EXPECT_THAT(reader->Unscaled, Each(::testing::FloatEq(static_cast<float>(Cap))));
    EXPECT_THAT(reader->Deltas, Each(::testing::FloatEq(static_cast<float>(Cap / 2))));
    // A third of a second at half speed is ten steps' worth; a frame runs four at most.
    EXPECT_THAT(reader->FixedPerFrame, ElementsAre(4, 4, 4));
    // Three capped frames of 1/3 s. Real time ignores the half speed, so the sum is 1.0 and not
    // 0.5.
    EXPECT_DOUBLE_EQ(Engine().GetTime().RealTime(), 1.0);
    EXPECT_EQ(engine::Time::Frame(), 3u);
}

TEST_F(EngineFrameClock, TheHeadlessDeviceStepsOneSixtiethWithOneFixedStepPerFrame) {
    ClockReader* reader = World().CreateGameObject("Clock")->AddComponent<ClockReader>();
    Step(120);
    EXPECT_THAT(reader->FixedPerFrame, Each(1));
    EXPECT_THAT(reader->Deltas, Each(::testing::FloatEq(static_cast<float>(Frame60))));
    EXPECT_NEAR(Engine().GetTime().GameTime(), 2.0, 1e-9);
}

TEST_F(EngineFrameClock, PausedFramesRunNoFixedStepsButStillUpdate) {
    ClockReader* reader = World().CreateGameObject("Clock")->AddComponent<ClockReader>();
    engine::Time::SetTimeScale(0.0f);
    Step(10);
    EXPECT_THAT(reader->FixedPerFrame, Each(0));
    EXPECT_THAT(reader->Deltas, Each(0.0f));
    // Each also passes on an empty list, so this size is what proves that Update ran in every
    // paused frame.
    EXPECT_EQ(reader->Deltas.size(), 10u);
}

} // namespace
} // namespace enginetest
