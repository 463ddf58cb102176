// Handles to engine objects, and the world's find functions.
#include "engine/EngineFixture.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace enginetest {
namespace {

using EngineHandle = EngineTest;

// Follows handles to an object, to its behaviour and to its transform through one destruction.
// Only the object is destroyed, yet all three handles must turn null, since its parts are freed
// with it.
TEST_F(EngineHandle, IsNullWhenEmptyValidWhileAliveAndNullOnceFreed) {
    EXPECT_FALSE(engine::Handle<engine::GameObject>());
    EXPECT_FALSE(engine::Handle<engine::GameObject>(nullptr));
    EXPECT_EQ(engine::Handle<engine::GameObject>().Get(), nullptr);

    Recorder* r = AddRecorder("A");
    engine::GameObject* object = r->GetGameObject();
    const engine::Handle<engine::GameObject> objectHandle(object);
    const engine::Handle<engine::Behaviour> behaviourHandle(r);
    const engine::Handle<engine::Transform> transformHandle(&object->GetTransform());
    EXPECT_EQ(objectHandle.Get(), object);
    EXPECT_EQ(behaviourHandle.Get(), r);
    EXPECT_EQ(transformHandle.Get(), &object->GetTransform());
    EXPECT_EQ(objectHandle->Name(), "A");

    // Destroy only marks the object. It stays allocated, and handles to it stay valid, until the
    // Step() below reaches the end of its frame.
    World().Destroy(object);
    EXPECT_TRUE(objectHandle) << "destruction waits for the end of the frame";
    Step();
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(behaviourHandle);
    EXPECT_FALSE(transformHandle);
    EXPECT_EQ(objectHandle.Get(), nullptr);
}

// A handle must not identify its object by slot alone: if it did, the old handle would quietly
// start pointing at whichever object took the slot over.
TEST_F(EngineHandle, AFreedSlotTakenByANewObjectDoesNotReviveTheOldHandle) {
    engine::GameObject* old = World().CreateGameObject("Old");
    // Read while the object is alive; after the Step() below the pointer may no longer be used.
    const std::uint32_t slot = old->Slot();
    const engine::Handle<engine::GameObject> oldHandle(old);
    World().Destroy(old);
    Step();

    engine::GameObject* reuser = nullptr;
    // No particular order of reuse is assumed: up to 16 objects are created, and the loop stops at
    // the first that gets the old slot.
    for (int i = 0; i < 16 && !reuser; ++i) {
        engine::GameObject* fresh = World().CreateGameObject("New" + std::to_string(i));
        if (fresh->Slot() == slot) {
            reuser = fresh;
        }
    }
    // Stops the test here, because without a reused slot the checks below would prove nothing
    // about old handles.
    ASSERT_NE(reuser, nullptr) << "the object table hands freed slots out again";

    const engine::Handle<engine::GameObject> newHandle(reuser);
    EXPECT_FALSE(oldHandle);
    EXPECT_EQ(newHandle.Get(), reuser);
    // Compares two handles to the same slot, one stale and one live, so equality cannot rest on
    // the slot either.
    EXPECT_FALSE(oldHandle == newHandle);
}

// The two ways a handle can have no object; the error text must tell them apart.
enum class Gone { NeverSet, Destroyed };
// The two dereferencing operators, each of which has to make the check itself.
enum class Through { Arrow, Star };

// Reason is the part of the message that depends on How; the part that names the type is checked
// separately in the test.
struct DeadHandleCase {
    const char* Name;
    Gone How;
    Through Way;
    const char* Reason;
    friend void PrintTo(const DeadHandleCase& c, std::ostream* os) { *os << c.Name; }
};

class EngineDeadHandle : public EngineTest, public ::testing::WithParamInterface<DeadHandleCase> {
protected:
    // The message of the logic_error that dereferencing `handle` throws; empty when none is thrown.
    template <class T>
    static std::string DereferenceError(const engine::Handle<T>& handle) {
        try {
            // The arrow is called by name to get its raw pointer, which is then dereferenced. That
            // is sound only because operator-> has to throw for a dead handle before any pointer
            // comes back.
            const T& object = GetParam().Way == Through::Arrow ? *handle.operator->() : *handle;
            static_cast<void>(object);
        } catch (const std::logic_error& e) {
            return e.what();
        }
        // An empty result fails the caller's HasSubstr checks, so a dereference that does not
        // throw cannot pass unnoticed.
        return {};
    }
};

// Both kinds of handle lose their objects the same way, so the message must come from the type.
TEST_P(EngineDeadHandle, ThrowsNamingTheTypeWhileGetAndBoolStayQuiet) {
    // Both start out empty, and the NeverSet cases leave them so by skipping the block below.
    engine::Handle<engine::GameObject> object;
    engine::Handle<Recorder> recorder;
    if (GetParam().How == Gone::Destroyed) {
        Recorder* r = AddRecorder("Doomed");
        object = r->GetGameObject();
        recorder = r;
        World().Destroy(r->GetGameObject());
        // Ends the frame so that the object is really freed; before that both handles would still
        // be valid and dereferencing would succeed.
        Step();
    }
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(recorder.Get(), nullptr);
    EXPECT_FALSE(object);
    EXPECT_FALSE(recorder);

    // The object's handle and the recorder's share the same state and reason, so only the type
    // name may differ between the two messages.
    const std::string objectError = DereferenceError(object);
    EXPECT_THAT(objectError, ::testing::HasSubstr("engine::GameObject"));
    EXPECT_THAT(objectError, ::testing::HasSubstr(GetParam().Reason));
    const std::string recorderError = DereferenceError(recorder);
    EXPECT_THAT(recorderError, ::testing::HasSubstr("enginetest::Recorder"));
    EXPECT_THAT(recorderError, ::testing::HasSubstr(GetParam().Reason));
}

// Each way of being dead is paired with each operator, and the expected reason follows from the
// first alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineDeadHandle,
    ::testing::Values(DeadHandleCase{"NullArrow", Gone::NeverSet, Through::Arrow, "never set"},
                      DeadHandleCase{"NullStar", Gone::NeverSet, Through::Star, "never set"},
                      DeadHandleCase{"DestroyedArrow", Gone::Destroyed, Through::Arrow, "was destroyed"},
                      DeadHandleCase{"DestroyedStar", Gone::Destroyed, Through::Star, "was destroyed"}),
    [](const auto& info) { return std::string(info.param.Name); });

// In a shipped game the guard logs it with the type, and the frame loop goes on.
TEST_F(EngineHandle, ADeadHandleDereferencedInUpdateIsReportedAndTheLoopGoesOn) {
    // Turns the exception into a log line; were failures fatal it would leave Step() instead.
    engine::Guard::SetFatal(false);
    Recorder* watcher = AddRecorder("Watcher");
    const engine::Handle<engine::GameObject> target(World().CreateGameObject("Target"));
    // The callback holds its own copy of the handle and reaches Name() through operator->, as game
    // code would.
    watcher->On("Update", [target](Recorder&) { static_cast<void>(target->Name()); });
    Step();
    // A baseline: with the target alive, the same callback must report nothing.
    EXPECT_FALSE(engine::Log::Contains("Handle<engine::GameObject>"));
    World().Destroy(target.Get());
    // In the first of these frames Update still finds the target, which is freed only at the end.
    // The second frame's Update is the first to meet a dead handle, hence exactly one report.
    Step(2);
    EXPECT_EQ(engine::Log::Count("dereferenced a Handle<engine::GameObject> whose object was destroyed"), 1u)
        << "the frame that frees it has run its updates already";
    EXPECT_TRUE(engine::Log::Contains("EngineRecorder.Update of 'Watcher'"));
}

// One way to hide an object from a find by name, tag or type. Apply gets the world as well, since
// some ways need another object or a destroy request.
struct Hider {
    const char* Name;
    // Makes `target` unfindable by the plain finds.
    std::function<void(engine::World&, engine::GameObject& target)> Apply;
    // Whether asking for inactive objects too brings the target back: true for inactivity, its own
    // or a parent's, false for hidden objects and those about to be destroyed.
    bool FoundWithInactive;
};

using EngineFindRules = EngineTest;

class EngineFind : public EngineTest, public ::testing::WithParamInterface<Hider> {};

// A second "Target", created later, shows that the finds pass over the hidden one.
TEST_P(EngineFind, SkipsTheObjectAndFindsTheNextMatch) {
    engine::GameObject* first = World().CreateGameObject("Target");
    first->SetTag("Goal");
    Recorder* firstRecorder = first->AddComponent<Recorder>();
    // Applied after the name, tag and component are in place, so hiding is the only reason the
    // finds below can miss the object.
    GetParam().Apply(World(), *first);

    EXPECT_EQ(World().Find("Target"), nullptr);
    EXPECT_EQ(World().FindWithTag("Goal"), nullptr);
    EXPECT_EQ(World().FindObjectOfType<Recorder>(), nullptr);
    // The argument asks for inactive objects as well, which is where the cases part ways.
    EXPECT_EQ(World().FindObjectOfType<Recorder>(true),
              GetParam().FoundWithInactive ? firstRecorder : nullptr);
    EXPECT_EQ(World().FindObjectsOfType<Recorder>(true).size(), GetParam().FoundWithInactive ? 1u : 0u);

    // The first target still exists here and is the older match, so a find that stopped at it
    // would return null or the wrong object instead of this one.
    engine::GameObject* second = World().CreateGameObject("Target");
    second->SetTag("Goal");
    Recorder* secondRecorder = second->AddComponent<Recorder>();
    EXPECT_EQ(World().Find("Target"), second);
    EXPECT_EQ(World().FindWithTag("Goal"), second);
    EXPECT_EQ(World().FindObjectOfType<Recorder>(), secondRecorder);
    EXPECT_EQ(World().FindObjectsOfType<Recorder>(), std::vector<Recorder*>{secondRecorder});
}

INSTANTIATE_TEST_SUITE_P(
    Hiders, EngineFind,
    ::testing::Values(Hider{"Inactive", [](engine::World&, engine::GameObject& t) { t.SetActive(false); },
                            true},
                      Hider{"UnderAnInactiveParent",
                            [](engine::World& world, engine::GameObject& t) {
                                // The target's own active flag is left alone; it counts as
                                // inactive only because of the parent it is moved under.
                                engine::GameObject* parent = world.CreateGameObject("Parent");
                                parent->SetActive(false);
                                t.GetTransform().SetParent(&parent->GetTransform());
                            },
                            true},
                      Hider{"Hidden",
                            [](engine::World&, engine::GameObject& t) {
                                t.SetHideFlags(engine::HideFlags::HideAndDontSave);
                            },
                            false},
                      Hider{"DestroyRequested",
                            [](engine::World& world, engine::GameObject& t) { world.Destroy(&t); }, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EngineFindRules, FindObjectOfTypeSkipsADestroyRequestedComponentOnALiveObject) {
    Recorder* r = AddRecorder("A");
    // Only the component is marked, so the find by type skips it at once while the object itself
    // can still be found by name.
    World().Destroy(r);
    EXPECT_EQ(World().FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(World().Find("A"), r->GetGameObject());
}

TEST_F(EngineFindRules, AHiddenObjectIsFoundOnlyWhenAskedFor) {
    Recorder* r = AddRecorder("Service");
    r->GetGameObject()->SetHideFlags(engine::HideFlags::HideAndDontSave);
    // The two arguments are independent: the first admits inactive objects, the second hidden
    // ones. Asking for inactive ones does not reveal a hidden object, and a hidden but active one
    // needs only the second.
    EXPECT_EQ(World().FindObjectOfType<Recorder>(true, false), nullptr);
    EXPECT_EQ(World().FindObjectOfType<Recorder>(false, true), r);
}

} // namespace
} // namespace enginetest
