// The timed buffs frame by frame on a quarter-second clock: the worked example of a buff
// that fires for 1 s, keeps for 5 s and recovers for 2 s, re-hits, quick ends, the ability
// bonus, the speed factor's curve, and the rock ride that does not speed up while it fires.
#include "run/buff/CharacterTimeControlBuff.h"

#include "run/buff/BuffFixture.h"
#include "run/buff/CharacterRockBuff.h"

#include <cmath>
#include <optional>

namespace {

using enum BuffState;

// Steps timed buffs and checks them against one sum: after a registration at rest, frame n leaves
// 8 - n/4 seconds. Firing and keep end on the first frame that begins below their boundaries, 7 s
// and 2 s, so frame 4 reaches 7 s, frame 5 still fires and frame 6 keeps. Registrations, quick
// ends and the rock's speed-up act between frames, and their messages follow in a later Update,
// where the Recorder collects them. TimeBuff numbers its frames so that a test can run to a given
// one.
CharacterBuffElementConfig SpeedUp(bool hasRadio = true, float radio = 2.0f) {
    return BuffEntry(BuffType::SpeedUpBuff, BuffStateControlType::TimeControlBuff, 1.0f, 5.0f, 2.0f, hasRadio,
                     radio);
}

class TimeBuff : public BuffTest {
protected:
    TimeBuff() { Buff.Init(); }
    // Runs frames up to and including frame `last` (frames count from 1 after the registration).
    void RunTo(int last) {
        // A frame already reached runs nothing, so the targets have to rise. Frames stepped
        // directly with Frame or FramePosts are not counted in m_frame, and a RunTo after them
        // goes that much further than `last`.
        while (m_frame < last) {
            Frame(Buff);
            ++m_frame;
        }
    }

    CharacterTimeControlBuff Buff{SpeedUp()};
    int m_frame = 0;
};

// Both ends are inclusive. Rows must follow one another without a gap, because the test walks the
// frames in order and reads First only to know when a post is due.
struct Phase {
    int First;
    int Last;
    BuffState State;
    std::optional<MessageType> Posted; // on its first frame
};

// Registered in BuffStop: 8 s remain. Each row is a run of frames in one state.
const Phase WorkedExample[] = {
    {1, 1, BuffStart, MessageType::BuffStart},
    {2, 5, BuffFiring, std::nullopt}, // until 7 s remain
    {6, 25, BuffKeep, std::nullopt},  // until 2 s remain
    {26, 26, BuffStartRecovery, MessageType::BuffStartRecovery},
    {27, 32, BuffRecovery, std::nullopt},
    {33, 33, BuffEnd, MessageType::BuffEnd},
    {34, 40, BuffStop, std::nullopt},
};

TEST_F(TimeBuff, TheWorkedExampleFrameByFrame) {
    Buff.RegisterBuff();
    EXPECT_FLOAT_EQ(Buff.TimeState().BuffLastTime, 8.0f);
    EXPECT_TRUE(Recorder.Posts.empty()) << "a registration posts nothing by itself";
    // Declared outside the loops so that the count carries on from one row to the next.
    int frame = 1;
    for (const Phase& phase : WorkedExample) {
        for (; frame <= phase.Last; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            const std::vector<BuffPost> posts = FramePosts(Buff);
            EXPECT_EQ(Buff.State, phase.State);
            if (frame == phase.First && phase.Posted) {
                EXPECT_EQ(posts, (std::vector<BuffPost>{{*phase.Posted, BuffType::SpeedUpBuff}}));
            } else {
                EXPECT_TRUE(posts.empty());
            }
            // The tip is on from frame 26 to frame 32, and already off on the frame that posts the
            // end.
            EXPECT_EQ(Buff.NeedTip(), phase.State == BuffStartRecovery || phase.State == BuffRecovery);
        }
    }
    // The time reaches 0 on frame 32 and stays there; the eight frames after it do not take it
    // below.
    EXPECT_FLOAT_EQ(Buff.TimeState().BuffLastTime, 0.0f);
}

struct ReHit {
    const char* Name;
    int AtFrame;
    BuffState StateThen;
    std::vector<MessageType> Posted; // over the whole run
    friend void PrintTo(const ReHit& hit, std::ostream* os) { *os << hit.Name; }
};

class TimeBuffReHit : public TimeBuff, public ::testing::WithParamInterface<ReHit> {};

TEST_P(TimeBuffReHit, SetsTheRemainingTimeBackToTheKeepPointAndStartsOnceMore) {
    Buff.RegisterBuff();
    RunTo(GetParam().AtFrame);
    ASSERT_EQ(Buff.State, GetParam().StateThen);
    Buff.RegisterBuff();
    // At frame 10 there were 5.5 s left, at frame 28 only 1 s. Both are set to 7 s, the full time
    // less the firing second, so a re-hit neither adds up nor fires again.
    EXPECT_FLOAT_EQ(Buff.TimeState().BuffLastTime, 7.0f);

    EXPECT_EQ(FramePosts(Buff), (std::vector<BuffPost>{{MessageType::BuffStart, BuffType::SpeedUpBuff}}));
    EXPECT_EQ(Buff.State, BuffStart);
    // The first of twenty keep frames: it begins with 6.75 s left, and the twentieth begins with
    // exactly 2 s, which still counts as keep.
    Frame(Buff);
    EXPECT_EQ(Buff.State, BuffKeep) << "straight on to the keep phase";
    // 6.75 s were left: 19 more keep frames, then the recovery as before.
    for (int i = 0; i < 19; ++i) {
        Frame(Buff);
        ASSERT_EQ(Buff.State, BuffKeep) << i;
    }
    Frame(Buff);
    EXPECT_EQ(Buff.State, BuffStartRecovery);
    // Eight frames lead from here to BuffStop, as in the worked example; two are to spare.
    for (int i = 0; i < 10; ++i) {
        Frame(Buff);
    }
    EXPECT_EQ(Buff.State, BuffStop);
    EXPECT_EQ(Recorder.Of(BuffType::SpeedUpBuff), GetParam().Posted);
}

// A re-hit gives a second BuffStart with no BuffEnd before it, so starts and ends do not come in
// pairs.
INSTANTIATE_TEST_SUITE_P(Phases, TimeBuffReHit,
                         ::testing::Values(ReHit{"Keep",
                                                 10,
                                                 BuffKeep,
                                                 {MessageType::BuffStart, MessageType::BuffStart,
                                                  MessageType::BuffStartRecovery, MessageType::BuffEnd}},
                                           ReHit{"Recovery",
                                                 28,
                                                 BuffRecovery,
                                                 {MessageType::BuffStart, MessageType::BuffStartRecovery,
                                                  MessageType::BuffStart, MessageType::BuffStartRecovery,
                                                  MessageType::BuffEnd}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TimeBuff, AReHitWhileFiringChangesNothingAndOneAfterTheEndStartsAfresh) {
    Buff.RegisterBuff();
    RunTo(3);
    // 7.25 s, still above the keep point: a re-hit that set the time to 7 s here would shorten the
    // buff.
    const float left = Buff.TimeState().BuffLastTime;
    Buff.RegisterBuff();
    EXPECT_FLOAT_EQ(Buff.TimeState().BuffLastTime, left);

    // The end falls on the same frame as in the worked example, so the ignored re-hit has not
    // delayed it either.
    RunTo(33);
    ASSERT_EQ(Buff.State, BuffEnd);
    // In BuffEnd the buff counts as finished, so it gets the full 8 s with a firing phase, not the
    // 7 s of a re-hit.
    Buff.RegisterBuff();
    EXPECT_FLOAT_EQ(Buff.TimeState().BuffLastTime, 8.0f);
    EXPECT_EQ(FramePosts(Buff), (std::vector<BuffPost>{{MessageType::BuffStart, BuffType::SpeedUpBuff}}));
}

// The second call comes while the first start is still pending. Taken for a re-hit, it would set
// the 8 s to 7 s and lose the firing phase.
TEST_F(TimeBuff, RegisteringTwiceInOneFrameIsRegisteringOnce) {
    // A type of its own, so that the recorder can tell the posts of the two buffs apart.
    CharacterTimeControlBuff twice{BuffEntry(BuffType::SpeedDownBuff, BuffStateControlType::TimeControlBuff,
                                             1.0f, 5.0f, 2.0f, true, 2.0f)};
    twice.Init();
    Buff.RegisterBuff();
    twice.RegisterBuff();
    twice.RegisterBuff();
    EXPECT_FLOAT_EQ(twice.TimeState().BuffLastTime, 8.0f);
    for (int frame = 1; frame <= 40; ++frame) {
        // The clock moves once for both buffs. Calling Frame for each would move it twice in a
        // round.
        Game.Engine().GetTime().BeginFrame(FrameTime);
        Buff.Update();
        twice.Update();
        ASSERT_EQ(twice.State, Buff.State) << frame;
        ASSERT_FLOAT_EQ(twice.CurRadio, Buff.CurRadio) << frame;
    }
    EXPECT_EQ(Recorder.Of(BuffType::SpeedDownBuff), Recorder.Of(BuffType::SpeedUpBuff));
    // Two empty lists would be equal as well, so the count is checked: start, recovery and end.
    EXPECT_EQ(Recorder.Of(BuffType::SpeedDownBuff).size(), 3u);
}

TEST_F(TimeBuff, AQuickEndWhileFiringPostsTheEndNextFrameAndNoRecovery) {
    Buff.RegisterBuff();
    RunTo(3);
    ASSERT_EQ(Buff.State, BuffFiring);
    const std::size_t before = Recorder.Posts.size();
    Buff.QuickEndBuff();
    EXPECT_EQ(Recorder.Posts.size(), before) << "nothing within the call";
    EXPECT_EQ(FramePosts(Buff), (std::vector<BuffPost>{{MessageType::BuffEnd, BuffType::SpeedUpBuff}}));
    EXPECT_EQ(Buff.State, BuffEnd);
    // The factor drops from 2.1 straight to 1, with no recovery curve in between.
    EXPECT_FLOAT_EQ(Buff.CurRadio, 1.0f);
    EXPECT_TRUE(FramePosts(Buff).empty());
    EXPECT_EQ(Buff.State, BuffStop);
    // The two frames above went through FramePosts, so m_frame is still 3 and this runs 37 more,
    // enough to show a late recovery or a second end.
    RunTo(40);
    EXPECT_EQ(Recorder.Of(BuffType::SpeedUpBuff),
              (std::vector<MessageType>{MessageType::BuffStart, MessageType::BuffEnd}));
}

struct Bonus {
    float AbilityAddTime;
    int KeepFrames;
};

class TimeBuffBonus : public TimeBuff, public ::testing::WithParamInterface<Bonus> {};

TEST_P(TimeBuffBonus, TheAbilityBonusLengthensTheKeepPhase) {
    Buff.AbilityAddTime = GetParam().AbilityAddTime;
    Buff.RegisterBuff();
    int keep = 0;
    // The cap leaves room for the longest case: with a 3 s bonus the recovery starts on frame 38.
    for (int frame = 0; frame < 80 && Buff.State != BuffStartRecovery; ++frame) {
        Frame(Buff);
        keep += Buff.State == BuffKeep ? 1 : 0;
    }
    EXPECT_EQ(keep, GetParam().KeepFrames);
    // The loop stops with 1.5 s left whatever the bonus, so this checks that the bonus is part of
    // the full time: 1.5 / 8 without one, 1.5 / 11 with 3 s.
    EXPECT_FLOAT_EQ(Buff.CurRate(), Buff.TimeState().BuffLastTime / (8.0f + GetParam().AbilityAddTime));
}

// The firing phase ends at exactly the keep point, so its last frame still fires: a keep
// of k seconds spends 4k frames in BuffKeep.
INSTANTIATE_TEST_SUITE_P(Seconds, TimeBuffBonus,
                         ::testing::Values(Bonus{0.0f, 20}, Bonus{0.5f, 22}, Bonus{3.0f, 32}));

struct RadioPoint {
    int Frame;
    BuffState State;
    float Radio;
};

// Factor 2: up to 2.2 over the first half of the firing phase and down to 2 over the
// second, 2 while kept, down to 0.909 over the first half of the recovery and up to 1.
const RadioPoint RadioCurve[] = {
    {1, BuffStart, 1.6f},           {2, BuffFiring, 2.2f},
    {3, BuffFiring, 2.1f},          {4, BuffFiring, 2.0f},
    {5, BuffFiring, 2.0f},          {6, BuffKeep, 2.0f},
    {25, BuffKeep, 2.0f},           {26, BuffStartRecovery, 1.4545454f},
    {28, BuffRecovery, 0.9090909f}, {30, BuffRecovery, 0.9545454f},
    {32, BuffRecovery, 1.0f},       {33, BuffEnd, 1.0f},
};

// The factor uses the time left after the frame's quarter second. Frame 1 is halfway up to the
// peak, 1 + 1.2 / 2 = 1.6. Frame 26 has 1.5 s left, halfway through the fall from 2 to 0.909,
// which gives 1.4545.
TEST_F(TimeBuff, TheSpeedFactorFollowsItsCurve) {
    Buff.RegisterBuff();
    for (const RadioPoint& point : RadioCurve) {
        RunTo(point.Frame);
        EXPECT_EQ(Buff.State, point.State) << point.Frame;
        EXPECT_NEAR(Buff.CurRadio, point.Radio, 1e-5f) << point.Frame;
    }
}

TEST_F(TimeBuff, WithoutARadioTheFactorStaysOneInEveryPhase) {
    // BuffRadio is 2 although HasRadio is off, so a factor applied in spite of the switch would
    // show.
    CharacterTimeControlBuff plain{SpeedUp(false, 2.0f)};
    CharacterRockBuff rock{
        BuffEntry(BuffType::RockBuff, BuffStateControlType::RockBuff, 1.0f, 5.0f, 2.0f, false, 2.0f)};
    // The elements of a braced list in a range-for must share one type, hence the cast of the
    // rock's pointer.
    for (CharacterTimeControlBuff* buff : {&plain, static_cast<CharacterTimeControlBuff*>(&rock)}) {
        buff->Init();
        buff->RegisterBuff();
        for (int frame = 1; frame <= 40; ++frame) {
            Frame(*buff);
            ASSERT_FLOAT_EQ(buff->CurRadio, 1.0f) << frame;
        }
        EXPECT_EQ(buff->State, BuffStop);
    }
}

// With phases of no length, a factor taken as a share of the phase could divide by zero and give
// infinity or NaN, which would then spread to whatever is multiplied by it.
TEST_F(TimeBuff, ABuffWithoutFiringOrRecoveryTimeKeepsAFiniteFactor) {
    CharacterTimeControlBuff sudden{BuffEntry(BuffType::SpeedUpBuff, BuffStateControlType::TimeControlBuff,
                                              0.0f, 1.0f, 0.0f, true, 2.0f)};
    sudden.Init();
    // Before its first registration the buff has no time left, and its rate must already be a
    // plain 0.
    EXPECT_FLOAT_EQ(sudden.CurRate(), 0.0f);
    sudden.RegisterBuff();
    for (int frame = 1; frame <= 8; ++frame) {
        Frame(sudden);
        ASSERT_TRUE(std::isfinite(sudden.CurRadio)) << frame;
        ASSERT_TRUE(std::isfinite(sudden.CurRate())) << frame;
    }
    EXPECT_EQ(Recorder.Of(BuffType::SpeedUpBuff),
              (std::vector<MessageType>{MessageType::BuffStart, MessageType::BuffEnd}))
        << "a recovery of no length is skipped";
}

class RockRide : public BuffTest {
protected:
    RockRide() { Rock.Init(); }
    CharacterRockBuff Rock{
        BuffEntry(BuffType::RockBuff, BuffStateControlType::RockBuff, 1.0f, 5.0f, 2.0f, true, 2.0f)};
};

TEST_F(RockRide, DoesNotSpeedUpWhileFiringAndTheSpeedUpEventEndsTheFiring) {
    Rock.RegisterBuff();
    for (int frame = 1; frame <= 3; ++frame) {
        Frame(Rock);
        EXPECT_FLOAT_EQ(Rock.CurRadio, 1.0f) << frame;
    }
    EXPECT_EQ(Rock.State, BuffFiring);
    // 7.25 s are left and the call cuts them to the keep point, so the keep phase starts on frame
    // 5 instead of frame 6.
    Rock.QuickToSpeedUp();
    EXPECT_FLOAT_EQ(Rock.TimeState().BuffLastTime, 7.0f);
    Frame(Rock);
    EXPECT_EQ(Rock.State, BuffFiring) << "the keep point itself still fires";
    Frame(Rock);
    EXPECT_EQ(Rock.State, BuffKeep);
    EXPECT_FLOAT_EQ(Rock.CurRadio, 2.0f);
    // Frame 5 was the first of the twenty keep frames. Nineteen more follow, and the last pass of
    // this loop enters the recovery with 1.5 s left.
    for (int frame = 0; frame < 20; ++frame) {
        Frame(Rock);
    }
    EXPECT_EQ(Rock.State, BuffStartRecovery);
    EXPECT_NEAR(Rock.CurRadio, 1.4545454f, 1e-5f) << "the recovery curve of the timed buffs";
    EXPECT_EQ(Recorder.Of(BuffType::RockBuff),
              (std::vector<MessageType>{MessageType::BuffStart, MessageType::BuffStartRecovery}));
}

} // namespace
