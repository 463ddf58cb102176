// The time rate and the game's clocks.
#include "frame/CustomTimeManager.h"

#include "frame/context/GameContext.h"
#include "support/GameHarness.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// Fixes the frame length or the wall clock, then reads the times back through CustomTimeManager's
// static calls, so the expected numbers can be worked out by hand. TwentyMillisecondFrames does
// this for the engine by reporting 0.020 s for each frame. The other tests run on a full game
// harness.
class TwentyMillisecondFrames final : public engine::Backend {
public:
    double BeginFrame(engine::BackendEvents&) override { return 0.020; }
};

TEST(CustomTime, RateScalesTheEngineOnceAndTheGameClockTwice) {
    TestWorld world({.Content = TestWorld::Root::None,
                     .Generated = TestWorld::Root::None,
                     .Device = std::make_unique<TwentyMillisecondFrames>(),
                     .FatalGuards = false});
    world.AttachContext();
    engine::Engine& engine = world.Engine();

    CustomTimeManager::SetFpsRate(0.5f);
    engine.Step();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
    // The engine scales the frame once, 0.020 * 0.5 = 0.010, and the game clock scales that again
    // to 0.005. GetReleTime leaves the rate out and stays at 0.020.
    EXPECT_NEAR(engine::Time::DeltaTime(), 0.010f, 1e-6f);
    EXPECT_NEAR(CustomTimeManager::GetDelateTime(), 0.005f, 1e-6f);
    EXPECT_NEAR(CustomTimeManager::GetReleTime(), 0.020f, 1e-6f);

    CustomTimeManager::SetFpsRate(0.0f);
    engine.Step();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(CustomTimeManager::GetDelateTime(), 0.0f);
}

// The rate is the engine's time scale, kept nowhere else: a new game starts at 1, and
// the first switch sets 1 again whatever start-up left.
TEST(CustomTime, RateIsTheEnginesTimeScaleAndTheFirstSwitchSetsOne) {
    GameHarness game;
    game.Step();
    EXPECT_EQ(CustomTimeManager::GetFpsRate(), 1.0f);
    // Set away from 1 before start-up ends, so the 1 read at the end must come from a reset.
    CustomTimeManager::SetFpsRate(0.25f);
    EXPECT_EQ(game.Engine().GetTime().Scale(), 0.25f);
    EXPECT_EQ(CustomTimeManager::GetFpsRate(), 0.25f);
    game.FinishStartUp();
    EXPECT_EQ(CustomTimeManager::GetFpsRate(), 1.0f);
}

TEST(CustomTime, DayNumberChangesAtLocalMidnight) {
    GameHarness game;
    const std::int64_t midnight = 639'332'352'000'000'000; // 2026-12-19 00:00 local
    // The last unit of the old day: its second is still 59, and one unit later the day number goes
    // up by exactly one.
    game.Clock().Set(midnight - 1);
    const std::int64_t before = CustomTimeManager::GetCurDay();
    EXPECT_EQ(CustomTimeManager::GetCurSecond(), 59);
    game.Clock().Set(midnight);
    EXPECT_EQ(CustomTimeManager::GetCurDay(), before + 1);
    EXPECT_EQ(CustomTimeManager::GetCurTime(), midnight);
}

} // namespace
