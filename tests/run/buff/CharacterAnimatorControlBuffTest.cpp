// The buffs that wait for their animations and the instant buff, on a quarter-second clock;
// the factory's choice of buff class by control type, and the buff manager's rock speed-up.
#include "run/buff/CharacterAnimatorControlBuff.h"

#include "frame/ClassFactory.h"
#include "run/buff/BuffFixture.h"
#include "run/buff/CharacterBuffManager.h"
#include "run/buff/CharacterInstantControlBuff.h"
#include "run/buff/CharacterRockBuff.h"
#include "run/buff/CharacterTimeControlBuff.h"

#include <stdexcept>
#include <typeinfo>

namespace {

using enum BuffState;
using M = MessageType;

// Drives buffs by hand, with no animator behind them: a test registers a buff, steps it frame by
// frame and calls the animation-finish methods itself where a clip's event would come. For an
// animator-controlled buff a registration or a quick end posts nothing until the next Update,
// whereas an accepted finish call changes the state at once, so the order of calls and frames
// matters throughout. The messages travel over the bus to the fixture's Recorder. The manager
// tests move the clock on themselves, because there the manager is updated and not a single buff.
class AnimatorBuff : public BuffTest {
protected:
    AnimatorBuff() { Buff.Init(); }
    // Frames until the buff leaves `state` (at most `limit`); how many passed.
    int FramesIn(BuffState state, int limit = 100) {
        // The frame that leaves the state is counted too, so a phase that counts down eight frames
        // gives nine. A buff that is not in `state` at the call gives 0, and a result equal to the
        // limit with the state unchanged means that no frame ended the phase.
        int frames = 0;
        while (Buff.State == state && frames < limit) {
            Frame(Buff);
            ++frames;
        }
        return frames;
    }

    // Firing and recovery are given no time here, so if either ended by the clock and not by its
    // animation, the 40-frame waits below would come out short. The factor of 3 tells the keep
    // phase apart from the resting factor of 1.
    CharacterAnimatorControlBuff Buff{BuffEntry(BuffType::BigBuff, BuffStateControlType::AnimatorControlBuff,
                                                0.0f, 2.0f, 0.0f, true, 3.0f)};
};

TEST_F(AnimatorBuff, WaitsForItsAnimationsAroundACountedKeepPhase) {
    Buff.RegisterBuff();
    EXPECT_EQ(FramePosts(Buff), (std::vector<BuffPost>{{M::BuffStart, BuffType::BigBuff},
                                                       {M::BuffStartAnimatorStart, BuffType::BigBuff}}));
    EXPECT_EQ(Buff.State, BuffStart);
    Frame(Buff);
    EXPECT_EQ(Buff.State, BuffFiring);
    EXPECT_EQ(FramesIn(BuffFiring, 40), 40) << "firing lasts until the start animation says it has finished";
    EXPECT_FLOAT_EQ(Buff.CurRadio, 1.0f);
    Buff.BuffEndAnimatorFinish();
    EXPECT_EQ(Buff.State, BuffFiring) << "an end event while firing is not its own";

    // This call changes the state with no frame in between, so the next frame already takes its
    // quarter second off the keep time: 1.75 s of 2 s are left, a rate of 0.875.
    Buff.BuffStartAnimatorFinish();
    EXPECT_EQ(Buff.State, BuffKeep);
    // One of the nine keep frames is spent here, hence the + 1 in the count below.
    Frame(Buff);
    EXPECT_FLOAT_EQ(Buff.CurRadio, 3.0f);
    EXPECT_FLOAT_EQ(Buff.CurRate(), 0.875f);
    // 2 s of keep: eight frames count it down, the ninth starts the recovery.
    EXPECT_EQ(FramesIn(BuffKeep) + 1, 9);
    EXPECT_EQ(Buff.State, BuffStartRecovery);
    EXPECT_EQ(Recorder.Posts.back(), (BuffPost{M::BuffEndAnimatorStart, BuffType::BigBuff}));
    EXPECT_FLOAT_EQ(Buff.CurRadio, 1.0f);
    Frame(Buff);
    EXPECT_EQ(Buff.State, BuffRecovery);
    EXPECT_TRUE(Buff.NeedTip());
    EXPECT_EQ(FramesIn(BuffRecovery, 40), 40) << "recovery lasts until the end animation has finished";

    // The stop and the BuffEnd message both happen inside this call, so listeners hear the end
    // before it returns.
    Buff.BuffEndAnimatorFinish();
    EXPECT_EQ(Buff.State, BuffStop);
    EXPECT_EQ(Recorder.Posts.back(), (BuffPost{M::BuffEnd, BuffType::BigBuff})) << "within the event";
    Frame(Buff);
    EXPECT_EQ(Buff.State, BuffStop) << "and it stays stopped";
    // Neither animator-finish message is in the list: the finishes came as direct calls, and the
    // buff does not post those messages itself.
    EXPECT_EQ(Recorder.Of(BuffType::BigBuff),
              (std::vector<MessageType>{M::BuffStart, M::BuffStartAnimatorStart, M::BuffStartRecovery,
                                        M::BuffEndAnimatorStart, M::BuffEnd}));
}

// One moment at which to cut the buff short. FramesAfterStart counts the frames after the one that
// enters BuffStart; ReachKeep then adds the start animation's finish and one more frame.
struct QuickEnd {
    const char* Name;
    int FramesAfterStart; // 0: in BuffStart, 1: firing
    bool ReachKeep;
    friend void PrintTo(const QuickEnd& q, std::ostream* os) { *os << q.Name; }
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one AnimatorBuff already has.
class AnimatorBuffQuickEnd : public AnimatorBuff, public ::testing::WithParamInterface<QuickEnd> {};

TEST_P(AnimatorBuffQuickEnd, StartsTheEndAnimationNextFrame) {
    Buff.RegisterBuff();
    Frame(Buff);
    for (int i = 0; i < GetParam().FramesAfterStart; ++i) {
        Frame(Buff);
    }
    if (GetParam().ReachKeep) {
        Buff.BuffStartAnimatorFinish();
        Frame(Buff);
        ASSERT_EQ(Buff.State, BuffKeep);
    }
    Buff.QuickEndBuff();
    // The rate drops to 0 within the call, while the messages wait for the next Update.
    EXPECT_FLOAT_EQ(Buff.CurRate(), 0.0f);
    EXPECT_EQ(FramePosts(Buff), (std::vector<BuffPost>{{M::BuffStartRecovery, BuffType::BigBuff},
                                                       {M::BuffEndAnimatorStart, BuffType::BigBuff}}));
    Frame(Buff);
    EXPECT_EQ(Buff.State, BuffRecovery);
    // A buff that was cut short still waits for its end animation, and BuffEnd comes from this
    // finish, not from the quick end.
    Buff.BuffEndAnimatorFinish();
    EXPECT_EQ(Recorder.Posts.back(), (BuffPost{M::BuffEnd, BuffType::BigBuff}));
}

// A buff in its keep phase ends too: a new head must not inherit the old head's buff.
INSTANTIATE_TEST_SUITE_P(Phases, AnimatorBuffQuickEnd,
                         ::testing::Values(QuickEnd{"Start", 0, false}, QuickEnd{"Firing", 1, false},
                                           QuickEnd{"Keep", 1, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Several frames are run because a request wrongly kept from the quick end would show only in a
// later Update, not in the call.
TEST_F(AnimatorBuff, AQuickEndAtRestStartsNothing) {
    Buff.QuickEndBuff();
    for (int i = 0; i < 4; ++i) {
        Frame(Buff);
    }
    EXPECT_EQ(Buff.State, BuffStop);
    EXPECT_TRUE(Recorder.Posts.empty());
}

TEST_F(AnimatorBuff, AReHitRestartsFromTheStartAnimationWithTheAbilityBonus) {
    Buff.RegisterBuff();
    Frame(Buff);
    Frame(Buff);
    Buff.BuffStartAnimatorFinish();
    Frame(Buff);
    Frame(Buff);
    // The bonus has to be set before the registration, which is where it enters KeepTime: 2 + 1 =
    // 3 s. The 1.5 s still left of the first keep phase are not added.
    Buff.AbilityAddTime = 1.0f;
    Buff.RegisterBuff();
    EXPECT_FLOAT_EQ(Buff.KeepTime, 3.0f);
    EXPECT_EQ(FramePosts(Buff), (std::vector<BuffPost>{{M::BuffStart, BuffType::BigBuff},
                                                       {M::BuffStartAnimatorStart, BuffType::BigBuff}}));
    Frame(Buff);
    // The restarted buff needs its start animation finished again; without this call it would
    // still be firing and FramesIn(BuffKeep) would give 0.
    Buff.BuffStartAnimatorFinish();
    EXPECT_EQ(FramesIn(BuffKeep), 13) << "3 s of keep, then the frame that ends it";
}

TEST_F(BuffTest, AnInstantBuffStartsAndEndsWithinItsRegistration) {
    CharacterInstantControlBuff clone{
        BuffEntry(BuffType::CloneBuff, BuffStateControlType::InstantBuff, 0, 0, 0)};
    clone.Init();
    // Set before the registration, because all three posts come inside that call. The recorder
    // sets Activity on BuffStart and clears it on BuffEnd, so the post between them must still
    // find the buff active.
    Recorder.Follow = &clone;
    clone.RegisterBuff();
    EXPECT_EQ(Recorder.Posts, (std::vector<BuffPost>{{M::BuffStart, BuffType::CloneBuff},
                                                     {M::BuffEndAnimatorStart, BuffType::CloneBuff},
                                                     {M::BuffEnd, BuffType::CloneBuff}}));
    EXPECT_EQ(Recorder.ActivityAfter, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(clone.Activity);
    for (int i = 0; i < 4; ++i) {
        Frame(clone);
    }
    clone.QuickEndBuff();
    EXPECT_EQ(Recorder.Posts.size(), 3u) << "its frames and quick end post nothing";
    EXPECT_EQ(clone.State, BuffStop);
    EXPECT_FLOAT_EQ(clone.CurRate(), 0.0f);
}

struct Control {
    BuffStateControlType Type;
    const std::type_info* Class;
};

TEST_F(BuffTest, TheFactoryMakesTheClassOfEachControlTypeAndRefusesAnUndefinedOne) {
    const Control controls[] = {
        {BuffStateControlType::InstantBuff, &typeid(CharacterInstantControlBuff)},
        {BuffStateControlType::TimeControlBuff, &typeid(CharacterTimeControlBuff)},
        {BuffStateControlType::AnimatorControlBuff, &typeid(CharacterAnimatorControlBuff)},
        {BuffStateControlType::RockBuff, &typeid(CharacterRockBuff)},
    };
    for (const Control& control : controls) {
        // Each row has the same buff type, so only the control type can decide the class.
        const auto buff =
            ClassFactory::CreateCharacterBuff(BuffEntry(BuffType::SmallBuff, control.Type, 1, 1, 1));
        ASSERT_NE(buff, nullptr);
        // typeid on a reference to a polymorphic object gives its dynamic type, and the comparison
        // is exact: a plain CharacterTimeControlBuff in the rock row would fail.
        const CharacterBuff& made = *buff;
        EXPECT_EQ(typeid(made), *control.Class) << static_cast<int>(control.Type);
        EXPECT_EQ(buff->Type(), BuffType::SmallBuff);
    }
    EXPECT_THROW(ClassFactory::CreateCharacterBuff(
                     BuffEntry(BuffType::SmallBuff, static_cast<BuffStateControlType>(4), 1, 1, 1)),
                 std::out_of_range);
}

// Entries are pushed in ascending type order, so a type's number is also its index in BuffList.
// The lookup of the rock entry, and the one in the test that follows, depend on that.
CharacterBuffConfig TenBuffs(BuffStateControlType rockControl) {
    CharacterBuffConfig config;
    for (int type = 0; type < static_cast<int>(BuffType::BuffTypeNum); ++type) {
        config.BuffList.push_back(
            BuffEntry(static_cast<BuffType>(type), BuffStateControlType::TimeControlBuff, 1.0f, 5.0f, 2.0f));
    }
    // Taken after the last push_back, since a growing vector may move its entries and leave the
    // reference dangling.
    CharacterBuffElementConfig& rock = config.BuffList[static_cast<std::size_t>(BuffType::RockBuff)];
    rock.StateControlType = rockControl;
    rock.HasRadio = true;
    rock.BuffRadio = 2.0f;
    return config;
}

// The head's ability released after the buffs' update of one frame, and the queue emptied in
// the next, before the update: every buff ends quickly, and the ability's registration, which
// has not started yet, is dropped with them. Nothing starts on the empty queue, and a head
// that joins later finds the buff at rest.
TEST_F(BuffTest, AnAbilityReleasedJustBeforeTheQueueEmptiesNeverStarts) {
    for (const BuffType type : {BuffType::BigBuff, BuffType::SmallBuff, BuffType::MonkeyBuff}) {
        SCOPED_TRACE(static_cast<int>(type));
        // A fresh configuration for each round, so that only the type under test is
        // animator-controlled.
        CharacterBuffConfig config = TenBuffs(BuffStateControlType::RockBuff);
        config.BuffList[static_cast<std::size_t>(type)].StateControlType =
            BuffStateControlType::AnimatorControlBuff;
        CharacterBuffManager buffs{config};
        buffs.Init();
        // The recorder outlives the manager of each round, so the posts of the round before are
        // dropped.
        Recorder.Posts.clear();
        buffs.CurActivityType = type;
        Game.Engine().GetTime().BeginFrame(FrameTime);
        buffs.Update();
        // Coming after this frame's Update, the registration stays pending until the next one.
        // That gap is what the test is about.
        buffs.RegisterBuff();

        Game.Engine().GetTime().BeginFrame(FrameTime);
        buffs.CurActivityType = BuffType::NullBuff;
        // The buff has not started, so ending running buffs is not enough: the pending start has
        // to be dropped as well.
        buffs.QuickEndAllBuff();
        for (int frame = 0; frame < 8; ++frame) {
            // Update goes first because the clock was already moved on before the quick end. The
            // last pass leaves a new frame ready for the restart below.
            buffs.Update();
            Game.Engine().GetTime().BeginFrame(FrameTime);
        }
        EXPECT_TRUE(Recorder.Of(type).empty()) << "the buff started on an empty queue";
        EXPECT_FALSE(buffs.BuffNeedTip());

        // A relived head releases its ability: the buff starts afresh, with its full keep.
        buffs.CurActivityType = type;
        buffs.RegisterBuff();
        buffs.Update();
        EXPECT_EQ(Recorder.Of(type), (std::vector<MessageType>{M::BuffStart, M::BuffStartAnimatorStart}));
    }
}

TEST_F(BuffTest, TheManagersRockSpeedUpEndsTheRockFiringAndNeedsARockBuff) {
    CharacterBuffManager buffs{TenBuffs(BuffStateControlType::RockBuff)};
    buffs.Init();
    buffs.RegisterBuff(BuffType::RockBuff);
    Game.Engine().GetTime().BeginFrame(FrameTime);
    buffs.Update();
    // After one frame 7.75 s are left, and the speed-up cuts them to 7 s. The second frame begins
    // exactly there and still fires; the third begins with 6.75 s and keeps. A rock's factor stays
    // 1 while it fires, so reading 2 proves that the keep phase was reached.
    buffs.RockBuffStartSpeedUp();
    Game.Engine().GetTime().BeginFrame(FrameTime);
    buffs.Update();
    Game.Engine().GetTime().BeginFrame(FrameTime);
    buffs.Update();
    EXPECT_EQ(Recorder.Of(BuffType::RockBuff), (std::vector<MessageType>{M::BuffStart}));
    EXPECT_FLOAT_EQ(buffs.BuffRadio(BuffType::RockBuff), 2.0f) << "kept from the third frame, not the sixth";
    EXPECT_FLOAT_EQ(buffs.CurBuffKeepRate(), 1.0f) << "no ability head yet";

    // Here the rock entry makes a plain timed buff. The manager must report the wrong class by
    // throwing, not pass over the speed-up in silence.
    CharacterBuffManager wrong{TenBuffs(BuffStateControlType::TimeControlBuff)};
    EXPECT_THROW(wrong.RockBuffStartSpeedUp(), std::bad_cast);
}

} // namespace
