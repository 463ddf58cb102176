// Stepped routines: when each wait resumes, starting and stopping (also from inside the
// routine itself), the end of routines with their owner, and failures inside them.
#include "engine/routine/Routine.h"

#include "engine/EngineFixture.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace enginetest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Starts small coroutines on a recorder, steps the engine frame by frame and reads the recorder's
// journal to see when they ran. At stamps a note with the current frame number, so that a journal
// line tells the frame as well as the order. A routine runs its first step inside StartRoutine, up
// to its first wait, and is then resumed in the routine phase between Update and LateUpdate or in
// the end phase after LateUpdate. TakeJournal also empties the journal, so tests call it to drop
// earlier lines before the frames they check.
std::string At(const std::string& what) {
    return what + "@" + std::to_string(engine::Time::Frame());
}

// The wait and the label are taken by value, so the coroutine keeps its own copies while
// suspended. With times at 0 it ends in its first step without waiting.
template <class Wait>
engine::Routine Repeat(Recorder* r, Wait wait, std::string label, int times) {
    r->Note(At(label + ":begin"));
    for (int i = 0; i < times; ++i) {
        co_await wait;
        r->Note(At(label));
    }
}

// Runs until stopped. It waits before it notes, so starting it leaves no line, and each frame it
// is resumed in leaves one.
engine::Routine Ticking(Recorder* r, std::string label) {
    for (;;) {
        co_await engine::WaitForNextFrame();
        r->Note(label);
    }
}

// Only the lines that mention `fragment`.
std::vector<std::string> Filter(const std::vector<std::string>& lines, const std::string& fragment) {
    // The match is a plain substring, so the fragment must not occur in unrelated lines, such as
    // in the recorder's name.
    std::vector<std::string> out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    return out;
}

using EngineRoutine = EngineTest;

TEST_F(EngineRoutine, NextFrameResumesInTheNextRoutinePhaseAndEndOfFrameAfterLateUpdate) {
    Recorder* r = AddRecorder("R");
    // Frame 1 passes before the hook is set, so the routines below begin in frame 2.
    Step();
    r->On("Update", [](Recorder& self) {
        // The hook removes itself, so the two routines are started in one Update and not again in
        // the next frames.
        self.Hooks.erase("Update");
        self.StartRoutine(Repeat(&self, engine::WaitForNextFrame(), "next", 2));
        self.StartRoutine(Repeat(&self, engine::WaitForEndOfFrame(), "end", 2));
    });
    TakeJournal();

    // Both routines wait twice. The next-frame one resumes in frames 3 and 4, the end-of-frame one
    // already in 2 and 3, which is why frame 4 closes without an end line.
    Step(3);

    // Yielded in Update, the end-of-frame wait resumes this frame; yielded in the end phase,
    // it resumes in the next frame's end phase.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("R.FixedUpdate", "R.Update", "R.next:begin@2", "R.end:begin@2", "R.LateUpdate",
                            "R.end@2", // frame 2
                            "R.FixedUpdate", "R.Update", "R.next@3", "R.LateUpdate",
                            "R.end@3",                                                 // frame 3
                            "R.FixedUpdate", "R.Update", "R.next@4", "R.LateUpdate")); // frame 4
}

// Changes phase on the way: the second wait is yielded while the routine phase is running.
engine::Routine NextThenEnd(Recorder* r) {
    co_await engine::WaitForNextFrame();
    r->Note(At("next"));
    co_await engine::WaitForEndOfFrame();
    r->Note(At("end"));
}

TEST_F(EngineRoutine, EndOfFrameYieldedInTheRoutinePhaseResumesInTheSameFrame) {
    Recorder* r = AddRecorder("R");
    Step();
    // Started between frames 1 and 2. It resumes in the routine phase of frame 2, early enough for
    // the end phase of that same frame.
    r->StartRoutine(NextThenEnd(r));
    TakeJournal();
    Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("R.FixedUpdate", "R.Update", "R.next@2", "R.LateUpdate", "R.end@2"));
}

// Picks the clock: Scaled follows the engine's time scale, Real runs on while the scale is 0.
enum class WaitOf { Scaled, Real };

struct TimedCase {
    const char* Name;
    WaitOf Kind;
    float Scale;
    double Seconds;
    std::optional<int> Frames; // the frame it resumes in; none: not within the test's frames
};

// Reports through a pointer to the test's own variable, which stays empty as long as the wait has
// not ended.
template <class Wait>
engine::Routine NoteFrameAfter(Recorder* r, Wait wait, std::optional<std::uint64_t>* resumed) {
    co_await wait;
    *resumed = engine::Time::Frame();
    r->Note("resumed");
}

class EngineTimedWait : public EngineTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(EngineTimedWait, ResumesOnceEnoughTimeOfItsClockHasPassed) {
    const TimedCase& c = GetParam();
    Recorder* r = AddRecorder("R");
    // Set before the routine starts, so the whole wait runs at one scale.
    Engine().GetTime().SetScale(c.Scale);
    std::optional<std::uint64_t> resumed;
    if (c.Kind == WaitOf::Scaled) {
        r->StartRoutine(NoteFrameAfter(r, engine::WaitForSeconds(c.Seconds), &resumed));
    } else {
        r->StartRoutine(NoteFrameAfter(r, engine::WaitForSecondsRealtime(c.Seconds), &resumed));
    }
    // The longest wait that ends takes about 120 frames, so 200 leaves room; the paused case uses
    // up all of them.
    for (int frame = 0; frame < 200 && !resumed; ++frame) {
        Step();
    }
    if (!c.Frames) {
        // The message reads the value only when the check fails, and then there is one.
        EXPECT_FALSE(resumed) << "resumed in frame " << *resumed;
        // A paused wait is still pending, not dropped.
        EXPECT_EQ(World().Routines().ActiveCount(), 1u);
        return;
    }
    ASSERT_TRUE(resumed);
    // Summed frame lengths can round to either side of the wait, so one frame of difference is
    // accepted.
    EXPECT_NEAR(static_cast<double>(*resumed), *c.Frames, 1.0);
    EXPECT_EQ(World().Routines().ActiveCount(), 0u);
}

// Frames are a sixtieth of a second long. One scaled second therefore takes 60 frames, 1 / 0.5 *
// 60 = 120 at half speed and 30 at double speed. A wait of zero seconds still gives up the current
// step and resumes in frame 1.
INSTANTIATE_TEST_SUITE_P(
    Waits, EngineTimedWait,
    ::testing::Values(TimedCase{"OneSecond", WaitOf::Scaled, 1.0f, 1.0, 60},
                      TimedCase{"OneSecondAtHalfSpeed", WaitOf::Scaled, 0.5f, 1.0, 120},
                      TimedCase{"OneSecondAtDoubleSpeed", WaitOf::Scaled, 2.0f, 1.0, 30},
                      TimedCase{"OneSecondWhilePaused", WaitOf::Scaled, 0.0f, 1.0, std::nullopt},
                      TimedCase{"ZeroSecondsWaitsForTheNextFrame", WaitOf::Scaled, 1.0f, 0.0, 1},
                      TimedCase{"RealSecondAtHalfSpeed", WaitOf::Real, 0.5f, 1.0, 60},
                      TimedCase{"RealSecondWhilePaused", WaitOf::Real, 0.0f, 1.0, 60}),
    [](const auto& info) { return std::string(info.param.Name); });

// Exactly on time: a wait of one frame's length resumes in the very next frame, not later.
TEST_F(EngineRoutine, AWaitOfOneFrameLengthResumesInTheNextFrame) {
    Recorder* r = AddRecorder("R");
    std::optional<std::uint64_t> resumed;
    r->StartRoutine(NoteFrameAfter(r, engine::WaitForSeconds(1.0 / 60.0), &resumed));
    Step();
    // No tolerance here, unlike in the timed cases: a sum that fell just short of the wait would
    // give 2.
    EXPECT_EQ(resumed, 1u);
}

TEST_F(EngineRoutine, ARegisteredRoutineStartsAndStopsByName) {
    Recorder* r = AddRecorder("R");
    // What is registered is a function that makes the routine, so a start by name can create a new
    // coroutine.
    r->Register("Blink", [r] { return Ticking(r, "blink"); });
    r->Register("Hum", [r] { return Ticking(r, "hum"); });

    EXPECT_TRUE(r->StartRoutine("Blink"));
    EXPECT_TRUE(r->StartRoutine("Hum"));
    Step(2);
    EXPECT_EQ(Filter(TakeJournal(), "blink").size(), 2u);

    r->StopRoutine("Blink");
    Step(2);
    const std::vector<std::string> journal = TakeJournal();
    EXPECT_THAT(Filter(journal, "blink"), IsEmpty());
    EXPECT_EQ(Filter(journal, "hum").size(), 2u) << "only the named routine stops";

    // An unknown name gives a null handle and a log line instead of an exception. The line names
    // the behaviour's type, not the object R.
    EXPECT_FALSE(r->StartRoutine("Nope"));
    EXPECT_TRUE(engine::Log::Contains("routine 'Nope' is not known to EngineRecorder"));
}

TEST_F(EngineRoutine, StopByHandleStopsThatRoutineOnly) {
    Recorder* r = AddRecorder("R");
    const engine::RoutineHandle one = r->StartRoutine(Ticking(r, "one"));
    const engine::RoutineHandle two = r->StartRoutine(Ticking(r, "two"));
    Step();
    r->StopRoutine(one);
    // The stop shows at once, before another frame is stepped.
    EXPECT_FALSE(World().Routines().IsRunning(one));
    EXPECT_TRUE(World().Routines().IsRunning(two));
    TakeJournal();
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("R.FixedUpdate", "R.Update", "R.two", "R.LateUpdate"));
}

TEST_F(EngineRoutine, ARoutineThatEndsIsNoLongerRunning) {
    Recorder* r = AddRecorder("R");
    // One wait, so it is running after the start and finished after a single frame.
    const engine::RoutineHandle handle = r->StartRoutine(Repeat(r, engine::WaitForNextFrame(), "once", 1));
    EXPECT_TRUE(World().Routines().IsRunning(handle));
    Step();
    EXPECT_FALSE(World().Routines().IsRunning(handle));
    EXPECT_EQ(World().Routines().ActiveCount(), 0u);
    EXPECT_FALSE(r->StartRoutine(Repeat(r, engine::WaitForNextFrame(), "never", 0)))
        << "a routine that ends in its first step gives a null handle";
}

enum class StopHow { ByName, All, ByHandle };
// Where the routine is when it asks to be stopped: still inside StartRoutine, or resumed by one of
// the two phases.
enum class StopWhen { FirstStep, RoutinePhase, EndPhase };

struct SelfStopCase {
    const char* Name;
    StopHow How;
    StopWhen When;
};

// Stops itself in the middle of a step. The step must run on to its next wait and then not be
// resumed. The handle comes through a pointer because StartRoutine returns it only after the first
// step has run.
engine::Routine StopsItself(Recorder* r, StopHow how, StopWhen when, const engine::RoutineHandle* self) {
    if (when == StopWhen::RoutinePhase) {
        co_await engine::WaitForNextFrame();
    } else if (when == StopWhen::EndPhase) {
        co_await engine::WaitForEndOfFrame();
    }
    std::string big(256, 'x'); // a local that must outlive the stop request
    r->Note("stopping");
    switch (how) {
    case StopHow::ByName:
        r->StopRoutine("self");
        break;
    case StopHow::All:
        r->StopAllRoutines();
        break;
    case StopHow::ByHandle:
        r->StopRoutine(*self);
        break;
    }
    // Reads the local after the stop. If stopping destroyed the coroutine at once, this would
    // touch freed memory; 256 characters are too long to be kept inside the string object itself.
    r->Note("still in the step " + big.substr(0, 1));
    // Waits of both kinds follow, so a wrong resume would leave a note.
    co_await engine::WaitForNextFrame();
    r->Note("resumed");
    co_await engine::WaitForEndOfFrame();
    r->Note("resumed");
}

class EngineSelfStop : public EngineTest, public ::testing::WithParamInterface<SelfStopCase> {};

TEST_P(EngineSelfStop, TheRoutineNeverResumesAndFramesGoOn) {
    const SelfStopCase& c = GetParam();
    Recorder* r = AddRecorder("R");
    Step();
    TakeJournal();
    // The second argument gives a running routine its name. The sibling has a different one, so
    // stopping "self" by name must leave it alone.
    r->StartRoutine(Ticking(r, "sibling"), "sibling");
    engine::RoutineHandle self;
    self = r->StartRoutine(StopsItself(r, c.How, c.When, &self), "self");
    Step(4);

    const std::vector<std::string> journal = TakeJournal();
    EXPECT_EQ(Filter(journal, "stopping").size(), 1u);
    EXPECT_THAT(journal, Not(Contains("R.resumed")));
    EXPECT_FALSE(World().Routines().IsRunning(self));
    const std::size_t siblingTicks = Filter(journal, "sibling").size();
    if (c.How == StopHow::All) {
        // The sibling was started first and resumes first. It ticks once if the stop comes in
        // frame 2's routine or end phase, and not at all if the stop comes in the first step.
        EXPECT_LE(siblingTicks, 1u);
        EXPECT_EQ(World().Routines().ActiveCount(), 0u);
    } else {
        EXPECT_EQ(siblingTicks, 4u);
        EXPECT_EQ(World().Routines().ActiveCount(), 1u);
    }
    EXPECT_EQ(Filter(journal, "R.Update").size(), 4u);
}

// There is no case by handle in the first step, because the test's handle is still null until
// StartRoutine returns.
INSTANTIATE_TEST_SUITE_P(
    Ways, EngineSelfStop,
    ::testing::Values(SelfStopCase{"ByNameInItsFirstStep", StopHow::ByName, StopWhen::FirstStep},
                      SelfStopCase{"ByNameInTheRoutinePhase", StopHow::ByName, StopWhen::RoutinePhase},
                      SelfStopCase{"ByNameInTheEndPhase", StopHow::ByName, StopWhen::EndPhase},
                      SelfStopCase{"AllInItsFirstStep", StopHow::All, StopWhen::FirstStep},
                      SelfStopCase{"AllInTheRoutinePhase", StopHow::All, StopWhen::RoutinePhase},
                      SelfStopCase{"AllInTheEndPhase", StopHow::All, StopWhen::EndPhase},
                      SelfStopCase{"ByHandleInTheRoutinePhase", StopHow::ByHandle, StopWhen::RoutinePhase},
                      SelfStopCase{"ByHandleInTheEndPhase", StopHow::ByHandle, StopWhen::EndPhase}),
    [](const auto& info) { return std::string(info.param.Name); });

// Reads the handle when it resumes, so the victim may be started after it.
engine::Routine Stopper(Recorder* r, const engine::RoutineHandle* victim) {
    co_await engine::WaitForNextFrame();
    r->StopRoutine(*victim);
}

TEST_F(EngineRoutine, ARoutineStoppedByAnEarlierOneInTheSamePassDoesNotResume) {
    Recorder* r = AddRecorder("R");
    engine::RoutineHandle victim;
    // The order of the two starts matters: the stopper resumes first, while the victim is due in
    // the same pass.
    r->StartRoutine(Stopper(r, &victim));
    victim = r->StartRoutine(Ticking(r, "victim"));
    Step(3);
    EXPECT_THAT(Filter(TakeJournal(), "victim"), IsEmpty());
    EXPECT_EQ(World().Routines().ActiveCount(), 0u);
}

// Starts its children while the scheduler is in the middle of resuming it.
engine::Routine Spawner(Recorder* r, int children) {
    co_await engine::WaitForNextFrame();
    for (int i = 0; i < children; ++i) {
        r->StartRoutine(Repeat(r, engine::WaitForNextFrame(), "child" + std::to_string(i), 1));
    }
    r->Note(At("spawned"));
}

TEST_F(EngineRoutine, RoutinesStartedByARunningRoutineStepAtOnceAndResumeNextFrame) {
    Recorder* r = AddRecorder("R");
    r->StartRoutine(Spawner(r, 32)); // enough to move the scheduler's storage under the running routine
    // The spawner resumes in frame 1 and its children take their first step there. Their waits
    // begin during that pass, yet must end in frame 2 and not later in the same pass.
    Step(2);
    const std::vector<std::string> journal = TakeJournal();
    EXPECT_THAT(journal, Contains("R.child0:begin@1"));
    EXPECT_THAT(journal, Contains("R.child31:begin@1"));
    EXPECT_THAT(journal, Contains("R.spawned@1"));
    EXPECT_THAT(journal, Contains("R.child0@2"));
    EXPECT_THAT(journal, Contains("R.child31@2"));
    EXPECT_EQ(World().Routines().ActiveCount(), 0u);
}

// One way for an owner to end, applied between two frames, with the number of ticks still expected
// afterwards.
struct OwnerEnd {
    const char* Name;
    std::function<void(engine::World&, Recorder&)> Apply;
    std::size_t TicksInTheNextFrame; // destruction waits for the frame's cleanup
};

class EngineRoutineOwnerEnd : public EngineTest, public ::testing::WithParamInterface<OwnerEnd> {};

TEST_P(EngineRoutineOwnerEnd, RoutinesEndWithTheirOwner) {
    engine::GameObject* parent = World().CreateGameObject("Parent");
    Recorder* r = AddRecorder("R", parent);
    r->StartRoutine(Ticking(r, "tick"));
    // With 100 rounds it is still waiting when the owner ends, so routines of both phases have to
    // be cleared away.
    r->StartRoutine(Repeat(r, engine::WaitForEndOfFrame(), "end", 100));
    Step();
    TakeJournal();

    GetParam().Apply(World(), *r);
    Step();
    // A destroyed owner lives until the cleanup of the next frame, so its routine ticks once more;
    // a deactivated one loses its routines at once.
    EXPECT_EQ(Filter(TakeJournal(), "tick").size(), GetParam().TicksInTheNextFrame);
    EXPECT_EQ(World().Routines().ActiveCount(), 0u);
    Step(3);
    EXPECT_THAT(Filter(TakeJournal(), "tick"), IsEmpty());
}

// The parent cases act on the object above the recorder's, so the end has to reach down to it.
// BehaviourDestroyed removes just the component and leaves its object.
INSTANTIATE_TEST_SUITE_P(
    Ends, EngineRoutineOwnerEnd,
    ::testing::Values(
        OwnerEnd{"ObjectDestroyed", [](engine::World& w, Recorder& r) { w.Destroy(r.GetGameObject()); }, 1},
        OwnerEnd{
            "ParentDestroyed",
            [](engine::World& w, Recorder& r) { w.Destroy(r.GetTransform()->Parent()->GetGameObject()); }, 1},
        OwnerEnd{"BehaviourDestroyed", [](engine::World& w, Recorder& r) { w.Destroy(&r); }, 1},
        OwnerEnd{"ObjectDeactivated",
                 [](engine::World&, Recorder& r) { r.GetGameObject()->SetActive(false); }, 0},
        OwnerEnd{"ParentDeactivated",
                 [](engine::World&, Recorder& r) {
                     r.GetTransform()->Parent()->GetGameObject()->SetActive(false);
                 },
                 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EngineRoutine, StartingOnAnInactiveObjectLogsAndGivesANullHandle) {
    Recorder* r = AddRecorder("Sleeper");
    r->GetGameObject()->SetActive(false);
    TakeJournal();

    // The routine's first note would be "never:begin", so the filter below also catches a first
    // step that should not have run.
    const engine::RoutineHandle handle =
        r->StartRoutine(Repeat(r, engine::WaitForNextFrame(), "never", 3), "Nap");

    EXPECT_FALSE(handle);
    EXPECT_TRUE(engine::Log::Contains("routine 'Nap' could not be started: 'Sleeper' is inactive"));
    EXPECT_EQ(World().Routines().ActiveCount(), 0u);
    // Waking the object later does not make up for the refused start.
    r->GetGameObject()->SetActive(true);
    Step(2);
    EXPECT_THAT(Filter(TakeJournal(), "never"), IsEmpty());
}

// The flag chooses who meets the exception: StartRoutine during the first step, or the scheduler
// when it resumes the routine.
engine::Routine Throws(Recorder* r, bool beforeFirstWait) {
    if (!beforeFirstWait) {
        co_await engine::WaitForNextFrame();
    }
    r->Note("throwing");
    throw std::runtime_error("kaboom");
    co_await engine::WaitForNextFrame();
    r->Note("after the throw");
}

class EngineRoutineFailure : public EngineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EngineRoutineFailure, IsLoggedWithTheRoutineNameAndEndsOnlyThatRoutine) {
    // With the guard not fatal, an exception is logged and the frames go on, which the checks
    // below depend on.
    engine::Guard::SetFatal(false);
    Recorder* r = AddRecorder("Owner");
    r->StartRoutine(Ticking(r, "sibling"), "sibling");
    // In the first-step case the exception is raised inside this call, which must still return
    // normally.
    const engine::RoutineHandle handle = r->StartRoutine(Throws(r, GetParam()), "Boom");
    Step(3);

    EXPECT_FALSE(World().Routines().IsRunning(handle));
    // The line names the behaviour's type, the routine and the object, so the failing routine can
    // be found from the log.
    EXPECT_TRUE(engine::Log::Contains("exception in EngineRecorder.routine 'Boom' of 'Owner': kaboom"));
    const std::vector<std::string> journal = TakeJournal();
    EXPECT_EQ(Filter(journal, "throwing").size(), 1u);
    EXPECT_THAT(journal, Not(Contains("Owner.after the throw")));
    EXPECT_EQ(Filter(journal, "sibling").size(), 3u);
    EXPECT_EQ(Filter(journal, "Owner.Update").size(), 3u);
    // The one left is the sibling, which ticked in all three frames.
    EXPECT_EQ(World().Routines().ActiveCount(), 1u);
}

// Bool gives false and true, turned here into readable test names.
INSTANTIATE_TEST_SUITE_P(Where, EngineRoutineFailure, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "InItsFirstStep" : "AfterAWait");
});

} // namespace
} // namespace enginetest
