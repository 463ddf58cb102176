// The frame loop's phase order and the lifecycle of behaviours: waking, enabling,
// starting, deactivation and deferred destruction.
#include "engine/Backend.h"
#include "engine/EngineFixture.h"
#include "engine/anim/TweenScale.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The coroutine suspends on the given wait and notes the text once when it resumes. The text is
// taken by value so that it lives in the coroutine's frame: a reference to the caller's temporary
// string would dangle by the time of the resume. The recorder is a plain pointer and must still
// exist then.
template <class Wait>
engine::Routine NoteAfter(Recorder* recorder, Wait wait, std::string what) {
    co_await wait;
    recorder->Note(what);
}

// This loop has no exit, so the routine ends only when something else stops it, which makes it a
// probe for routines that outlive their owner. It waits before it notes, so starting it adds no
// line by itself.
engine::Routine NoteEveryFrame(Recorder* recorder) {
    for (;;) {
        co_await engine::WaitForNextFrame();
        recorder->Note("tick");
    }
}

// The journal lines of one object, in order.
std::vector<std::string> LinesOf(const std::vector<std::string>& journal, const std::string& who) {
    std::vector<std::string> lines;
    for (const std::string& line : journal) {
        // With a start position of 0, rfind can match only at the front of the line. The dot keeps
        // one name from matching a longer one: "Child" takes "Child.Update" but not
        // "Children.Update".
        if (line.rfind(who + ".", 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

using EngineFrameOrder = EngineTest;

TEST_F(EngineFrameOrder, OneFrameRunsInputStartFixedUpdateRoutinesAnimationLateEndThenCleanup) {
    Recorder* r = AddRecorder("R");
    EXPECT_THAT(TakeJournal(), ElementsAre("R.Awake", "R.OnEnable"));
    // Both routines are started before the first frame, so one Step has to resume both, each in
    // its own phase: the first between Update and the animation, the second after LateUpdate.
    r->StartRoutine(NoteAfter(r, engine::WaitForNextFrame(), "NextFrameRoutine"));
    r->StartRoutine(NoteAfter(r, engine::WaitForEndOfFrame(), "EndOfFrameRoutine"));
    // A tween that ends on its first step notes the animation phase.
    auto* tween = r->GetGameObject()->AddComponent<engine::TweenScale>();
    tween->Duration = 0.0f;
    tween->AddOnFinished([r] { r->Note("Animation"); });
    tween->PlayForward();
    // Destroyed late in the frame: it goes only in the cleanup phase, after the end of the frame.
    r->On("LateUpdate", [this](Recorder& self) { World().Destroy(self.GetGameObject()); });
    // The change is only queued here. The Step below delivers it ahead of Start, which is why the
    // focus line leads the expected journal.
    static_cast<engine::HeadlessBackend&>(Engine().Device()).QueueFocusChange(false);

    Step();

    EXPECT_THAT(TakeJournal(), ElementsAre("R.OnApplicationFocus(false)", "R.Start", "R.FixedUpdate",
                                           "R.Update", "R.NextFrameRoutine", "R.Animation", "R.LateUpdate",
                                           "R.EndOfFrameRoutine", "R.OnDisable", "R.OnDestroy"));
}

// Activation wakes Amy before Zed, while the frame's phases visit Zed before Amy. The two expected
// lists differ in order on purpose, so a pass sorted by enable time would fail the second one.
TEST_F(EngineFrameOrder, StartAndUpdatesRunInCreationOrderNotInEnableOrder) {
    engine::GameObject* first = World().CreateGameObject("Zed");
    // Deactivating before the recorder is added postpones its Awake until SetActive(true), and
    // that lets Amy be enabled first.
    first->SetActive(false);
    first->AddComponent<Recorder>();
    AddRecorder("Amy");
    first->SetActive(true); // enabled after Amy, created before her
    EXPECT_THAT(TakeJournal(), ElementsAre("Amy.Awake", "Amy.OnEnable", "Zed.Awake", "Zed.OnEnable"));

    Step();

    EXPECT_THAT(TakeJournal(), ElementsAre("Zed.Start", "Amy.Start", "Zed.FixedUpdate", "Amy.FixedUpdate",
                                           "Zed.Update", "Amy.Update", "Zed.LateUpdate", "Amy.LateUpdate"));
}

TEST_F(EngineFrameOrder, ABehaviourAddedDuringUpdateWakesAtOnceAndStartsOnTheNextFrame) {
    Recorder* amy = AddRecorder("Amy");
    Step();
    amy->On("Update", [this](Recorder& self) {
        // The hook removes itself, or the second Step would add another "Late" and change the
        // expected journal.
        self.Hooks.erase("Update");
        AddRecorder("Late");
    });
    TakeJournal();

    Step();
    // Late is awake and enabled before Amy's Update returns, yet it gets no LateUpdate in this
    // frame because it has not started.
    EXPECT_THAT(TakeJournal(), ElementsAre("Amy.FixedUpdate", "Amy.Update", "Late.Awake", "Late.OnEnable",
                                           "Amy.LateUpdate"));

    Step();
    // Late.Start comes before the first FixedUpdate of the frame, so Late takes part in the three
    // update passes of the same frame in which it starts.
    EXPECT_THAT(TakeJournal(), ElementsAre("Late.Start", "Amy.FixedUpdate", "Late.FixedUpdate", "Amy.Update",
                                           "Late.Update", "Amy.LateUpdate", "Late.LateUpdate"));
}

using EngineLifecycle = EngineTest;

TEST_F(EngineLifecycle, AddComponentToAnActiveObjectWakesAndEnablesAtOnce) {
    AddRecorder("A");
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake", "A.OnEnable"));
}

// A behaviour that turns itself off while waking.
class OffInAwake final : public Recorder {
public:
    // The base call comes first so that "X.Awake" reaches the journal. The behaviour is then
    // disabled before Awake returns, and the engine has to notice this before it would call
    // OnEnable.
    void Awake() override {
        Recorder::Awake();
        SetEnabled(false);
    }
};

// Make returns a recorder on an object named "X" that has already woken but is disabled. The test
// expects exactly "X.Awake" in the journal when Make returns.
struct DisabledCase {
    const char* Name;
    std::function<Recorder*(engine::World&)> Make;
};

class EngineDisabledBehaviour : public EngineTest, public ::testing::WithParamInterface<DisabledCase> {};

// The two idle frames show that a disabled behaviour is not started in the background.
// SetEnabled(true) calls OnEnable at once, but Start waits for the next Step, where it precedes
// the three updates.
TEST_P(EngineDisabledBehaviour, AwakesWithoutOnEnableAndStartsOnlyOnceEnabled) {
    Recorder* r = GetParam().Make(World());
    EXPECT_THAT(TakeJournal(), ElementsAre("X.Awake"));
    Step(2);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    r->SetEnabled(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("X.OnEnable"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("X.Start", "X.FixedUpdate", "X.Update", "X.LateUpdate"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EngineDisabledBehaviour,
    ::testing::Values(DisabledCase{"DisablesItselfInAwake",
                                   [](engine::World& world) -> Recorder* {
                                       return world.CreateGameObject("X")->AddComponent<OffInAwake>();
                                   }},
                      DisabledCase{"DisabledBeforeItsObjectIsActivated",
                                   [](engine::World& world) {
                                       engine::GameObject* object = world.CreateGameObject("X");
                                       // The order matters: with the object inactive, AddComponent
                                       // does not wake the recorder, so SetEnabled(false) takes
                                       // effect before any callback. Activation then brings Awake
                                       // alone.
                                       object->SetActive(false);
                                       Recorder* r = object->AddComponent<Recorder>();
                                       r->SetEnabled(false);
                                       object->SetActive(true);
                                       return r;
                                   }}),
    [](const auto& info) { return std::string(info.param.Name); });

struct InactiveCase {
    const char* Name;
    // Builds an inactive "X" with a recorder; returns the object to activate.
    std::function<engine::GameObject*(engine::World&, engine::Resources&)> Make;
};

// Each way of building the object has to end in the same state: no callback has run, and
// activating the returned object is all it takes to wake "X".
class EngineInactiveCreation : public EngineTest, public ::testing::WithParamInterface<InactiveCase> {};

// The frames before activation must leave the journal empty, which rules out a late Awake as well
// as a Start. SetActive(true) then runs Awake and OnEnable before it returns, and Start follows in
// the next frame.
TEST_P(EngineInactiveCreation, SleepsUntilActivatedThenWakesAndStarts) {
    engine::GameObject* toActivate = GetParam().Make(World(), Engine().GetResources());
    Step(2);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    toActivate->SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("X.Awake", "X.OnEnable"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("X.Start", "X.FixedUpdate", "X.Update", "X.LateUpdate"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EngineInactiveCreation,
    ::testing::Values(
        InactiveCase{"DeactivatedBeforeAddComponent",
                     [](engine::World& world, engine::Resources&) {
                         engine::GameObject* object = world.CreateGameObject("X");
                         object->SetActive(false);
                         object->AddComponent<Recorder>();
                         return object;
                     }},
        InactiveCase{"BuiltInactiveFromAnObjectTree",
                     [](engine::World& world, engine::Resources&) {
                         // The nested braces decide the JSON shape: the inner pair makes an object
                         // with one key, "Type", and the braces around it make an array holding
                         // that one object.
                         const nlohmann::json tree = {{"Name", "X"},
                                                      {"Active", false},
                                                      {"Components", {{{"Type", Recorder::TypeName}}}}};
                         return engine::SceneBuilder::Instantiate(world, tree, "test tree");
                     }},
        InactiveCase{"ChildOfAnInactiveParent",
                     [](engine::World& world, engine::Resources&) {
                         engine::GameObject* parent = world.CreateGameObject("Parent");
                         parent->SetActive(false);
                         // "X" is not deactivated itself; it sleeps only because of its parent.
                         // That is why the parent is returned: activating it has to reach down to
                         // the child.
                         world.CreateGameObject("X", &parent->GetTransform())->AddComponent<Recorder>();
                         return parent;
                     }}),
    [](const auto& info) { return std::string(info.param.Name); });

// Deactivation and reactivation act at once, without a Step in between. The last journal holds
// neither "A.Start" nor "A.tick": Start is not repeated for a behaviour that has already started,
// and a stopped routine stays stopped until someone starts it again.
TEST_F(EngineLifecycle, DeactivationDisablesAndStopsRoutinesAndReactivationDoesNotRestartThem) {
    Recorder* r = AddRecorder("A");
    r->StartRoutine(NoteEveryFrame(r));
    Step();
    TakeJournal();

    r->GetGameObject()->SetActive(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnDisable"));
    // The count is checked before any further frame, so the routine must already be gone when
    // SetActive(false) returns, not merely be skipped later.
    EXPECT_EQ(World().Routines().ActiveCount(), 0u);
    Step(3);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    r->GetGameObject()->SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnEnable"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(EngineLifecycle, DestroyWaitsForTheCleanupPhaseAndOnDestroyRunsOnce) {
    Recorder* victim = AddRecorder("Victim");
    Recorder* killer = AddRecorder("Killer");
    // Handles are used because the raw pointers dangle once cleanup has run, while a handle can
    // still be asked whether its target exists.
    const engine::Handle<engine::GameObject> object(victim->GetGameObject());
    const engine::Handle<Recorder> component(victim);
    Step();
    std::vector<bool> aliveDuringFrame;
    killer->On("Update", [&](Recorder&) {
        World().Destroy(object.Get());
        World().Destroy(object.Get()); // a second request changes nothing
        aliveDuringFrame.push_back(static_cast<bool>(object));
    });
    killer->On("LateUpdate", [&](Recorder&) {
        // The object, its component and the object's data must still be usable in the late pass,
        // after two requests to destroy it.
        aliveDuringFrame.push_back(object && component && object->Name() == "Victim");
    });
    TakeJournal();

    Step();

    EXPECT_THAT(aliveDuringFrame, ElementsAre(true, true));
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    const std::vector<std::string> journal = TakeJournal();
    ASSERT_GE(journal.size(), 2u);
    // Cleanup ends the frame, so the victim's last two callbacks are also the last two lines of
    // the journal. The size check above keeps end() - 2 within the vector.
    EXPECT_THAT(std::vector<std::string>(journal.end() - 2, journal.end()),
                ElementsAre("Victim.OnDisable", "Victim.OnDestroy"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Victim.OnDestroy"), 1);

    // Without this, the killer's hooks would run again in the next frame, asking for destruction
    // through a handle that is now null.
    killer->Hooks.clear();
    Step();
    EXPECT_THAT(LinesOf(TakeJournal(), "Victim"), IsEmpty());
}

TEST_F(EngineLifecycle, DestroyingAParentDestroysItsWholeSubtree) {
    // Both baselines are taken before anything is created, so the final comparison catches
    // whatever the subtree leaves behind. LiveCount also covers transforms and components, which
    // an object count alone would miss.
    const std::size_t objectsBefore = World().ObjectCount();
    const std::uint32_t liveBefore = engine::Object::LiveCount();
    Recorder* parent = AddRecorder("Parent");
    Recorder* child = AddRecorder("Child", parent->GetGameObject());
    Recorder* grandchild = AddRecorder("Grandchild", child->GetGameObject());
    const std::vector<engine::Handle<engine::GameObject>> handles = {
        parent->GetGameObject(), child->GetGameObject(), grandchild->GetGameObject()};
    Step();
    TakeJournal();

    // The request is made between frames, so the three objects still run one full frame before the
    // cleanup at its end. That is why the expected lines begin with FixedUpdate.
    World().Destroy(parent->GetGameObject());
    Step();

    for (const auto& handle : handles) {
        EXPECT_FALSE(handle);
    }
    const std::vector<std::string> journal = TakeJournal();
    for (const char* who : {"Parent", "Child", "Grandchild"}) {
        // Filtering by name checks the order of callbacks within one object and leaves the order
        // between parent and children open.
        EXPECT_THAT(LinesOf(journal, who),
                    ElementsAre(std::string(who) + ".FixedUpdate", std::string(who) + ".Update",
                                std::string(who) + ".LateUpdate", std::string(who) + ".OnDisable",
                                std::string(who) + ".OnDestroy"));
    }
    EXPECT_EQ(World().ObjectCount(), objectsBefore);
    EXPECT_EQ(engine::Object::LiveCount(), liveBefore);
}

// The child must be gone from the parent's child list and from lookup by name. The parent's own
// journal shows an ordinary first frame with no OnDisable or OnDestroy, so destruction does not
// travel upwards.
TEST_F(EngineLifecycle, DestroyingAChildLeavesTheParentWithoutIt) {
    Recorder* parent = AddRecorder("Parent");
    Recorder* child = AddRecorder("Child", parent->GetGameObject());
    World().Destroy(child->GetGameObject());
    Step();
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(parent->GetGameObject()->FindChild("Child"), nullptr);
    EXPECT_THAT(LinesOf(TakeJournal(), "Parent"),
                ElementsAre("Parent.Awake", "Parent.OnEnable", "Parent.Start", "Parent.FixedUpdate",
                            "Parent.Update", "Parent.LateUpdate"));
}

// Callback is the name under which the destroying hook is registered. An empty Trigger means that
// running frames is enough to reach it.
struct SelfDestroyCase {
    const char* Callback;
    // Makes the callback happen (by default, frames do).
    std::function<void(EngineTest&, Recorder&)> Trigger;
};

class EngineDestroyInCallback : public EngineTest, public ::testing::WithParamInterface<SelfDestroyCase> {
protected:
    // Registers the hook on "Self", makes its callback happen, and then checks that "Self" was
    // torn down exactly once while "Bystander" missed no pass. Bystander comes right after Self in
    // creation order, so a pass that loses its place when Self goes would show up as a missing
    // line.
    void Run(const std::function<void(Recorder&)>& destroy) {
        Recorder* r = AddRecorder("Self");
        AddRecorder("Bystander");
        const engine::Handle<engine::GameObject> handle(r->GetGameObject());
        // The hook goes in before the first Step, since Start runs only once and would otherwise
        // be missed.
        r->On(GetParam().Callback, destroy);
        int frames = 2;
        if (GetParam().Trigger) {
            // This frame lets Self start before the trigger acts. It is counted too: a case
            // without a trigger expects 2 updates from Bystander, one with a trigger expects 1 + 2
            // = 3.
            Step();
            GetParam().Trigger(*this, *r);
            ++frames;
        }
        Step(2);
        EXPECT_FALSE(handle);
        const std::vector<std::string> journal = TakeJournal();
        // The count must be one even when the request is made from within OnDisable or OnDestroy,
        // which are themselves part of the teardown.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "Self.OnDestroy"), 1);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "Self.OnDisable"), 1);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "Bystander.Update"), frames);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "Bystander.LateUpdate"), frames);
    }
};

TEST_P(EngineDestroyInCallback, DestroyingTheOwnObjectIsSafe) {
    Run([](Recorder& self) { self.GetGameObject()->GetWorld().Destroy(self.GetGameObject()); });
}

// The component is requested before and after its object, so it is due for destruction both on its
// own and as part of the object. The teardown must still happen once.
TEST_P(EngineDestroyInCallback, DestroyingTheOwnObjectAndComponentTogetherIsSafe) {
    Run([](Recorder& self) {
        engine::World& world = self.GetGameObject()->GetWorld();
        world.Destroy(&self);
        world.Destroy(self.GetGameObject());
        world.Destroy(&self);
    });
}

// Frames alone do not lead to OnDestroy, so this makes the first request. The hook then asks again
// for an object that is already being destroyed.
void ViaDestroy(EngineTest& /*test*/, Recorder& r) {
    r.GetGameObject()->GetWorld().Destroy(r.GetGameObject());
}

INSTANTIATE_TEST_SUITE_P(
    Callbacks, EngineDestroyInCallback,
    ::testing::Values(SelfDestroyCase{"Start", {}}, SelfDestroyCase{"FixedUpdate", {}},
                      SelfDestroyCase{"Update", {}}, SelfDestroyCase{"LateUpdate", {}},
                      SelfDestroyCase{"OnApplicationFocus(false)",
                                      [](EngineTest&, Recorder&) {
                                          static_cast<engine::HeadlessBackend&>(
                                              engine::Engine::Current().Device())
                                              .QueueFocusChange(false);
                                      }},
                      SelfDestroyCase{"OnDisable",
                                      [](EngineTest&, Recorder& r) { r.GetGameObject()->SetActive(false); }},
                      SelfDestroyCase{"OnDestroy", ViaDestroy}),
    [](const auto& info) {
        std::string name = info.param.Callback;
        // GoogleTest does not accept brackets in parameter names, so "OnApplicationFocus(false)"
        // becomes "OnApplicationFocusfalse".
        name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }),
                   name.end());
        return name;
    });

// A Start may make many behaviours (a pool filling up): those after it in the same frame
// still start, each once.
TEST_F(EngineLifecycle, AStartThatMakesManyBehavioursLetsTheRestStart) {
    class Made final : public engine::Behaviour {
    public:
        // An empty override is enough to put the class in the update pass, which is chosen by
        // overridden hooks.
        void Update() override {}
    };
    Recorder* maker = AddRecorder("Maker");
    AddRecorder("Next");
    // The new behaviours wake inside Maker's Start while Next is still waiting for its own.
    // Whatever holds the waiting behaviours has to take 500 additions without losing or repeating
    // an entry.
    maker->On("Start", [this](Recorder&) {
        for (int i = 0; i < 500; ++i) {
            World().CreateGameObject("Made")->AddComponent<Made>();
        }
    });
    TakeJournal();

    Step();

    const std::vector<std::string> journal = TakeJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Maker.Start"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Next.Start"), 1);
}

TEST_F(EngineLifecycle, OnDestroyMayDestroyAnotherObjectInTheSameCleanup) {
    Recorder* first = AddRecorder("First");
    Recorder* second = AddRecorder("Second");
    const engine::Handle<engine::GameObject> secondHandle(second->GetGameObject());
    // This runs during cleanup, when the passes of the frame are over. Second must still go in the
    // same Step, so cleanup has to pick up requests made while it is working.
    first->On("OnDestroy", [&](Recorder&) { World().Destroy(secondHandle.Get()); });
    Step();
    TakeJournal();

    World().Destroy(first->GetGameObject());
    Step();

    EXPECT_FALSE(secondHandle);
    const std::vector<std::string> journal = TakeJournal();
    // The teardowns do not interleave: First is finished before Second begins, although the
    // request for Second comes from inside First's OnDestroy.
    EXPECT_THAT(std::vector<std::string>(journal.end() - 4, journal.end()),
                ElementsAre("First.OnDisable", "First.OnDestroy", "Second.OnDisable", "Second.OnDestroy"));
}

TEST_F(EngineLifecycle, DestroyingOnlyTheBehaviourKeepsItsObject) {
    Recorder* r = AddRecorder("A");
    const engine::Handle<Recorder> component(r);
    r->On("Update", [this](Recorder& self) { World().Destroy(&self); });
    // The object is fetched now because r itself is gone after the first frame and can no longer
    // be asked for it.
    engine::GameObject* object = r->GetGameObject();
    Step(2);
    EXPECT_FALSE(component);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(World().Find("A"), object);
    // One list covers both frames. The behaviour still gets LateUpdate in the frame that destroys
    // it, and the second frame adds nothing.
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update",
                                           "A.LateUpdate", "A.OnDisable", "A.OnDestroy"));
}

// Run in a child process: a behaviour left behind by its freed object would abort the
// whole test run under AddressSanitizer.
TEST_F(EngineLifecycle, AComponentAddedToAnObjectDuringItsOnDestroyGoesWithTheObject) {
    // The child process has its own copy of the journal and handles, so the result has to come
    // back as the exit code: 0 when the handle to the added component is null. _Exit leaves at
    // once without running destructors.
    EXPECT_EXIT(
        {
            Recorder* r = AddRecorder("A");
            engine::Handle<Recorder> added;
            r->On("OnDestroy", [&](Recorder& self) {
                self.Hooks.clear();
                added = self.GetGameObject()->AddComponent<Recorder>();
            });
            Step();
            World().Destroy(r->GetGameObject());
            Step(2);
            std::_Exit(added ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Teardown callbacks are paired with waking: a behaviour that had no Awake gets no OnDisable or
// OnDestroy either. The child must still be unlinked from its parent's transform.
TEST_F(EngineLifecycle, DestroyingANeverWokenChildOfAnInactiveParentCallsNothingOnIt) {
    engine::GameObject* parent = World().CreateGameObject("Parent");
    parent->SetActive(false);
    Recorder* child = AddRecorder("Child", parent);
    Step();
    World().Destroy(child->GetGameObject());
    Step();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
}

// A behaviour that starts a routine as soon as it wakes.
class TicksFromAwake final : public Recorder {
public:
    // The routine holds a plain pointer to this behaviour and does not end by itself, so it has to
    // be stopped no later than the behaviour is destroyed.
    void Awake() override {
        Recorder::Awake();
        StartRoutine(NoteEveryFrame(this));
    }
};

// Run in a child process, as above: a routine outliving its owner would abort the run.
TEST_F(EngineLifecycle, DestroyingANeverWokenChildOfAnInactiveParentLeavesNoRoutineBehind) {
    // The parent is inactive before the child exists, so Awake has not run when the child is
    // destroyed. If destruction woke it, the endless routine would start on a dying object. Three
    // more frames give such a routine time to resume, and the exit code is 0 only if none is
    // active.
    EXPECT_EXIT(
        {
            engine::GameObject* parent = World().CreateGameObject("Parent");
            parent->SetActive(false);
            engine::GameObject* child = World().CreateGameObject("Child", &parent->GetTransform());
            child->AddComponent<TicksFromAwake>();
            Step();
            World().Destroy(child);
            Step(3);
            std::_Exit(World().Routines().ActiveCount() == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace enginetest
