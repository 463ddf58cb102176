// Animators playing controller files: parameters driving transitions, state behaviours
// and clip events on the right frames, transitions from any state, triggers, scaled and
// unscaled time, and curves on children.
#include "engine/anim/Animator.h"

#include "AnimFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Idle loops and pings half-way; "state" 1 runs once; "jump" jumps from any state.
constexpr const char* Hero = R"({
  "Parameters": [
    {"Name": "state", "Type": "Int"},
    {"Name": "jump", "Type": "Trigger"},
    {"Name": "grounded", "Type": "Bool", "Default": true},
    {"Name": "speed", "Type": "Float", "Default": 0.5}
  ],
  "DefaultState": "Idle",
  "States": [
    {"Name": "Run", "Length": 1,
     "Behaviours": [{"Type": "JournalState", "Label": "Run"}],
     "Events": [{"Time": 0.75, "Method": "Value", "Float": 2.5}, {"Time": 0, "Method": "Say", "String": "go"}],
     "Transitions": [{"To": "Idle", "ExitTime": 1}]},
    {"Name": "Idle", "Length": 1, "Loop": true,
     "Behaviours": [{"Type": "JournalState", "Label": "Idle"}],
     "Events": [{"Time": 0.5, "Method": "Ping", "Int": 1}],
     "Transitions": [{"To": "Run", "Conditions": [{"Parameter": "state", "Mode": "Equals", "Value": 1}]}]},
    {"Name": "Jump", "Length": 0.5,
     "Behaviours": [{"Type": "JournalState", "Label": "Jump"}],
     "Transitions": [{"To": "Idle", "ExitTime": 1}]}
  ],
  "AnyState": [{"To": "Jump", "Conditions": [{"Parameter": "jump", "Mode": "If"}]}]
})";

// Each journal line is a text and the frame it came in, as in "Ping(1)@2". A frame lasts 0.25 s,
// so a round of Idle takes four frames. TakeJournal hands over the lines since it was last called,
// in order, so comparing them checks the order of calls as well as their frames.
class EngineAnimator : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        WriteContent("Animators/Hero.json", Hero);
    }
};

TEST_F(EngineAnimator, ParametersDriveStatesWithBehavioursAndEventsOnTheirFrames) {
    engine::Animator* animator = MakeAnimator("Hero", "Animators/Hero");
    // Setting a controller makes its parameters readable with their defaults, but no state is
    // entered before the first step. "state" has no default in the file and reads 0.
    EXPECT_FALSE(animator->IsInitialized());
    EXPECT_EQ(animator->GetInteger("state"), 0);
    EXPECT_TRUE(animator->GetBool("grounded"));
    EXPECT_FLOAT_EQ(animator->GetFloat(engine::StringToHash("speed")), 0.5f);

    Step(2); // Idle entered on the first step, its ping at 0.5 s on the second
    EXPECT_TRUE(animator->IsInitialized());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().NormalizedTime, 0.5f);
    animator->SetInteger(engine::StringToHash("state"), 1);
    // Idle moves on to 0.75 s before its transition is tested, so Run is entered at time 0 and its
    // first event waits for the next frame.
    Step(); // leaves Idle for Run
    // An int keeps its value after a transition, unlike a trigger. Left at 1, it would send Idle
    // on to Run again.
    animator->SetInteger("state", 0);
    Step(4); // Run says "go" as it starts, its value at 0.75 s, and goes back at its end

    // Run gains 0.25 s a frame from frame 4 on: it passes the event at 0 on frame 4, meets 0.75 s
    // on frame 6 and its exit time on frame 7. The file lists the later event first, yet they fire
    // in order of time.
    EXPECT_THAT(TakeJournal(), ElementsAre("enter Idle@1", "Ping(1)@2", "exit Idle@3", "enter Run@3",
                                           "Say(go)@4", "Value(2.5)@6", "exit Run@7", "enter Idle@7"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().NameHash, engine::StringToHash("Idle"));
}

TEST_F(EngineAnimator, PlaySwitchesStateOnTheNextStep) {
    engine::Animator* animator = MakeAnimator("Hero", "Animators/Hero");
    Step();
    animator->Play("Run");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    Step();
    // A played state is entered early enough in the step to advance in that same step, so "go"
    // comes on frame 2. After a transition the first events come one frame later.
    EXPECT_THAT(TakeJournal(), ElementsAre("enter Idle@1", "exit Idle@2", "enter Run@2", "Say(go)@2"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Run"));
}

TEST_F(EngineAnimator, ATriggerFiresTheTransitionFromAnyStateOnceAndIsConsumed) {
    engine::Animator* animator = MakeAnimator("Hero", "Animators/Hero");
    Step();
    animator->SetTrigger("jump");
    animator->SetTrigger("jump"); // set twice, still one jump
    // These are frames 2 to 10. On frame 2 Idle reaches 0.5 s and pings before it is left. Jump
    // lasts two frames, and the new Idle pings on frame 6 and one round later on frame 10. A
    // trigger that stayed set would cause another jump in between.
    Step(9);
    EXPECT_THAT(TakeJournal(), ElementsAre("enter Idle@1", "Ping(1)@2", "exit Idle@2", "enter Jump@2",
                                           "exit Jump@4", "enter Idle@4", "Ping(1)@6", "Ping(1)@10"));
}

TEST_F(EngineAnimator, ATriggerNoTransitionTestsStaysSetUntilOneDoes) {
    engine::Animator* animator = MakeAnimator("Hero", "Animators/Hero");
    Step(2);
    animator->SetTrigger("jump");
    Step(); // into Jump; from any state it does not jump into itself
    // No transition can use the trigger now: the one from any state leads to Jump itself, and
    // Jump's own asks only for an exit time.
    animator->SetTrigger("jump");
    Step(2); // back in Idle after 0.5 s, and the kept trigger jumps again at once
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("enter Idle@1", "Ping(1)@2", "exit Idle@3", "enter Jump@3",
                                           "exit Jump@5", "enter Idle@5", "exit Idle@6", "enter Jump@6"));
}

TEST_F(EngineAnimator, ATransitionFromAnyStateMayReenterItsOwnStateWhenAllowed) {
    // Without a "DefaultState" the animator starts in the first state listed.
    WriteContent("Animators/Hit.json", R"({
      "Parameters": [{"Name": "hit", "Type": "Trigger"}],
      "States": [{"Name": "Hurt", "Length": 1, "Behaviours": [{"Type": "JournalState", "Label": "Hurt"}]}],
      "AnyState": [{"To": "Hurt", "CanTransitionToSelf": true,
                    "Conditions": [{"Parameter": "hit", "Mode": "If"}]}]})");
    engine::Animator* animator = MakeAnimator("Target", "Animators/Hit");
    Step(2);
    animator->SetTrigger("hit");
    Step(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("enter Hurt@1", "exit Hurt@3", "enter Hurt@3"));
    // Frame 3 starts Hurt over at 0 and frame 4 brings it to 0.25 s of 1 s. Had it not been
    // entered again, it would stand at 1.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().NormalizedTime, 0.25f);
}

TEST_F(EngineAnimator, ASceneFileSetsControllerUpdateModeAndSpeed) {
    const nlohmann::json prefab = nlohmann::json::parse(R"({"Name": "Splash", "Components": [
        {"Type": "AnimListener"},
        {"Type": "Animator", "Controller": "Animators/Hero", "UpdateMode": "UnscaledTime", "Speed": 2}]})");
    engine::GameObject* splash =
        engine::SceneBuilder::Instantiate(World(), prefab, "content/Prefab/Splash.json");
    // With the scaled clock stopped, progress can come from unscaled time alone. One frame of 0.25
    // s at speed 2 makes 0.5 s, enough to enter Idle and reach its ping in a single step.
    Engine().GetTime().SetScale(0.0f);
    Step();
    auto* animator = splash->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->ControllerPath(), "Animators/Hero");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().NormalizedTime, 0.5f);
    EXPECT_THAT(TakeJournal(), ElementsAre("enter Idle@1", "Ping(1)@1"));
}

TEST_F(EngineAnimator, AnUnknownUpdateModeInASceneFileNamesTheField) {
    const nlohmann::json prefab = nlohmann::json::parse(
        R"({"Name": "Splash", "Components": [{"Type": "Animator", "UpdateMode": "Sometimes"}]})");
    try {
        engine::SceneBuilder::Instantiate(World(), prefab, "content/Prefab/Splash.json");
        // Reached when nothing was thrown; without this line a wrongly accepted file would pass
        // the test.
        FAIL() << "no content error";
    } catch (const engine::ContentError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("content/Prefab/Splash.json"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("'UpdateMode'"));
    }
}

TEST_F(EngineAnimator, UnknownParametersAndStatesLogAndChangeNothing) {
    engine::Animator* animator = MakeAnimator("Hero", "Animators/Hero");
    animator->SetInteger("nope", 3);
    animator->SetBool("state", true); // an int, not a bool
    animator->Play("Nowhere");
    EXPECT_EQ(animator->GetInteger("nope"), 0);
    EXPECT_EQ(animator->GetInteger("state"), 0);
    // Reads are logged too: one line comes from SetInteger and the other from GetInteger, which
    // then returns 0.
    EXPECT_EQ(engine::Log::Count("which does not exist"), 2u);
    EXPECT_EQ(engine::Log::Count("which is of another type"), 1u);
    EXPECT_TRUE(engine::Log::Contains("Play of unknown state"));
    // The failed Play must leave no request behind, so the first step enters the default state as
    // usual.
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(EngineAnimator, DisablingResetsToTheDefaultStateAndParameters) {
    engine::Animator* animator = MakeAnimator("Hero", "Animators/Hero");
    Step();
    animator->SetInteger("state", 1);
    Step();
    animator->GetGameObject()->SetActive(false);
    // The reset happens inside SetActive, before another frame runs.
    EXPECT_FALSE(animator->IsInitialized());
    EXPECT_EQ(animator->GetInteger("state"), 0);
    Step(3); // frozen while inactive
    animator->GetGameObject()->SetActive(true);
    Step();
    // Run ends without an "exit Run", so a state behaviour cannot count on its exit call when the
    // object is switched off.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("enter Idle@1", "Ping(1)@2", "exit Idle@2", "enter Run@2", "enter Idle@6"));
}

// One row of the clock test. Idle is 1 s long, so its normalized time in the first round equals
// the seconds of clip time played.
struct TimeCase {
    const char* Name;
    engine::AnimatorUpdateMode Mode;
    float TimeScale;
    float NormalizedAfterTwoFrames;
    std::vector<std::string> Journal;
};

// GoogleTest finds this through the argument's type and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << c.Name;
}

class EngineAnimatorTime : public EngineAnimator, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(EngineAnimatorTime, ClipTimeFollowsTheClockOfTheUpdateMode) {
    const TimeCase& c = GetParam();
    engine::Animator* animator = MakeAnimator("Hero", "Animators/Hero", c.Mode);
    Engine().GetTime().SetScale(c.TimeScale);
    Step(2);
    // The state is entered even while its clock stands still, so this holds at scale 0 as well.
    EXPECT_TRUE(animator->IsInitialized());
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().NormalizedTime, c.NormalizedAfterTwoFrames);
    EXPECT_EQ(TakeJournal(), c.Journal);
}

// Two frames at half speed make 0.25 s, short of the ping at 0.5 s, so that row journals the entry
// alone. The two rows at scale 0 differ only in their mode. The names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Modes, EngineAnimatorTime,
    ::testing::Values(
        TimeCase{"ScaledAtFullSpeed",
                 engine::AnimatorUpdateMode::Normal,
                 1.0f,
                 0.5f,
                 {"enter Idle@1", "Ping(1)@2"}},
        TimeCase{"ScaledAtHalfSpeed", engine::AnimatorUpdateMode::Normal, 0.5f, 0.25f, {"enter Idle@1"}},
        TimeCase{"ScaledIsFrozenInAPause", engine::AnimatorUpdateMode::Normal, 0.0f, 0.0f, {"enter Idle@1"}},
        TimeCase{"UnscaledRunsInAPause",
                 engine::AnimatorUpdateMode::UnscaledTime,
                 0.0f,
                 0.5f,
                 {"enter Idle@1", "Ping(1)@2"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EngineAnimator, AScaledAnimatorInAPauseTakesNoTransitionUntilTimeRunsAgain) {
    engine::Animator* animator = MakeAnimator("Hero", "Animators/Hero");
    Step();
    Engine().GetTime().SetScale(0.0f);
    animator->SetInteger("state", 1);
    // The condition is met in all three frames, but a step without scaled time tests no
    // transition.
    Step(3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    Engine().GetTime().SetScale(1.0f);
    // The value set during the pause was kept, so the first running frame acts on it.
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Run"));
}

TEST_F(EngineAnimator, ClipEventsFireOncePerRoundPassedEvenInOneLargeStep) {
    // Rounds of 0.125 s with events at 0 and 0.0625 s: a frame of 0.25 s passes two
    // rounds; the event at the start of the first round fires as the state begins.
    WriteContent("Animators/Spin.json", R"({
      "States": [
        {"Name": "Spin", "Length": 0.125, "Loop": true,
         "Events": [{"Time": 0.0625, "Method": "Ping", "Int": 1}, {"Time": 0, "Method": "Ping", "Int": 0}]},
        {"Name": "Once", "Length": 0.5, "Events": [{"Time": 0.5, "Method": "Poke"}]}
      ]})");
    engine::Animator* animator = MakeAnimator("Spinner", "Animators/Spin");
    Step(2);
    // Frame 1 runs from 0 to 0.25 s with its start included: events at 0, 0.0625, 0.125, 0.1875
    // and 0.25 s, five in all. Frame 2 leaves its start out, as that event has already fired, and
    // has four.
    EXPECT_THAT(TakeJournal(), ElementsAre("Ping(0)@1", "Ping(1)@1", "Ping(0)@1", "Ping(1)@1", "Ping(0)@1",
                                           "Ping(1)@2", "Ping(0)@2", "Ping(1)@2", "Ping(0)@2"));
    animator->Play("Once");
    // Once reaches its end at 0.5 s on frame 4. Frames 5 to 7 hold it there, and the event must
    // not repeat.
    Step(5); // an event at the very end of a clip that plays once fires once
    EXPECT_THAT(TakeJournal(), ElementsAre("Poke@4"));
}

struct AbsurdClip {
    const char* Name;
    float Length;
    float Speed;
    friend void PrintTo(const AbsurdClip& c, std::ostream* os) { *os << c.Name; }
};

class EngineAnimatorAbsurdClip : public AnimTest, public ::testing::WithParamInterface<AbsurdClip> {};

// A controller made in code passes no file's checks. However fine or fast its looping clip,
// each step ends; once the clip time is too large to tell its rounds apart, the clip's
// event fires at most once a frame.
TEST_P(EngineAnimatorAbsurdClip, EachStepEndsAndFiresTheEventAtMostOnceAFrame) {
    const AbsurdClip& c = GetParam();
    engine::AnimatorState state;
    state.Name = "Spin";
    state.Hash = engine::StringToHash(state.Name);
    state.Length = c.Length;
    state.Speed = c.Speed;
    state.Loop = true;
    engine::ClipEvent event;
    event.Call.Method = "Count";
    event.Call.Context = "Spin's event";
    state.Events.push_back(event);
    engine::AnimatorController controller;
    controller.States.push_back(state);
    // Puts the controller into the shared resources under the path that MakeAnimator is given
    // below, as this test writes no file of that name. The factory returns a copy, so nothing
    // shared points at the local one.
    Engine().GetResources().Shared<engine::AnimatorController>(
        "Animators/Absurd", [&] { return std::make_shared<engine::AnimatorController>(controller); });
    const auto* listener =
        MakeAnimator("Spinner", "Animators/Absurd")->GetGameObject()->GetComponent<Listener>();

    // The first frames stay out of the count, because the limit holds only once the clip time has
    // grown too large.
    Step(2);
    const int before = listener->Calls;
    Step(10);
    // This is an upper limit, as an event may go unfired when rounds cannot be told apart. Getting
    // here at all shows that the steps end; walking through the rounds one by one would hang.
    EXPECT_LE(listener->Calls - before, 10);
}

// A length of 1e-30 s puts 2.5e29 rounds into a frame of 0.25 s, and a speed of 1e30 does the same
// to a clip of 1 s. Neither a float nor a double can count that far in steps of one. Infinite
// speed leaves no finite clip time at all.
INSTANTIATE_TEST_SUITE_P(
    Clips, EngineAnimatorAbsurdClip,
    ::testing::Values(AbsurdClip{"TooFine", 1e-30f, 1.0f}, AbsurdClip{"TooFast", 1.0f, 1e30f},
                      AbsurdClip{"Endless", 1.0f, std::numeric_limits<float>::infinity()}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EngineAnimator, AnEventThatDeactivatesItsObjectEndsTheStepThere) {
    WriteContent("Animators/Hide.json", R"({
      "States": [{"Name": "Hide", "Length": 1,
                  "Events": [{"Time": 0.25, "Method": "Hide"}, {"Time": 0.25, "Method": "Ping", "Int": 2}]}]})");
    engine::Animator* animator = MakeAnimator("Hider", "Animators/Hide");
    Step(2);
    // Both events lie at 0.25 s and come up in the same frame. The first switches the object off,
    // so the second must be dropped, and the inactive object adds nothing in frame 2.
    EXPECT_THAT(TakeJournal(), ElementsAre("Hide@1"));
    EXPECT_FALSE(animator->IsInitialized());
}

TEST_F(EngineAnimator, CurvesMoveAChildAndSwitchAGrandchildOnAndOff) {
    WriteContent("Animators/Door.json", R"({
      "States": [{"Name": "Open", "Length": 1, "Curves": [
        {"Path": "Leaf", "Property": "Position", "Keys": [{"Time": 0, "Value": [0, 0, 0]}, {"Time": 1, "Value": [4, 0, 8]}]},
        {"Path": "Leaf", "Property": "Scale", "Keys": [{"Time": 0.5, "Value": [1, 1, 1]}, {"Time": 1, "Value": [2, 2, 2]}]},
        {"Path": "Leaf/Light", "Property": "Active",
         "Keys": [{"Time": 0, "Value": false}, {"Time": 0.5, "Value": true}, {"Time": 0.75, "Value": false}]}
      ]}]})");
    // The children must exist before SetController, which looks up the curve paths and throws a
    // content error for a missing child.
    engine::GameObject* door = World().CreateGameObject("Door");
    engine::GameObject* leaf = World().CreateGameObject("Leaf", &door->GetTransform());
    engine::GameObject* light = World().CreateGameObject("Light", &leaf->GetTransform());
    door->AddComponent<engine::Animator>()->SetController("Animators/Door");

    struct Expected {
        float X, Z, Scale;
        bool LightOn;
    };
    // The rows are the frames at 0.25, 0.5, 0.75 and 1 s, and one past the end that keeps the last
    // values. Position runs straight between its keys, so x is 4 times the time and z 8 times.
    // Scale holds its first value up to the key at 0.5 s and is half-way, 1.5, at 0.75 s. Active
    // does not blend: each key counts from its own time on, so the light is on at 0.5 s and off
    // again at 0.75 s.
    const Expected frames[] = {
        {1, 2, 1, false}, {2, 4, 1, true}, {3, 6, 1.5f, false}, {4, 8, 2, false}, {4, 8, 2, false}};
    for (const Expected& e : frames) {
        Step();
        SCOPED_TRACE("frame " + std::to_string(engine::Time::Frame()));
        EXPECT_FLOAT_EQ(leaf->GetTransform().LocalPosition().x, e.X);
        EXPECT_FLOAT_EQ(leaf->GetTransform().LocalPosition().z, e.Z);
        EXPECT_FLOAT_EQ(leaf->GetTransform().LocalScale().y, e.Scale);
        EXPECT_EQ(light->ActiveSelf(), e.LightOn);
    }
}

} // namespace
} // namespace enginetest
