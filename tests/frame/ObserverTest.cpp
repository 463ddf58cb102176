// Observer bases: what they book, and that a destroyed observer is never called again.
#include "engine/Engine.h"
#include "frame/observers/MonoBehaviorObserver.h"
#include "frame/observers/NormalObserver.h"
#include "support/BareGame.h"

#include <gtest/gtest.h>

namespace {

// Tests that observers take their handlers off the bus when they are destroyed, whether directly,
// by an earlier handler of a running post or by the scene at the end of a frame. Observers
// register through their own AddEventHandler, which books the handler and adds it to the bus; the
// tests then compare handler counts and call counters around the destruction.
constexpr MessageType M = MessageType::GamePause;
constexpr MessageType N = MessageType::GameResume;

// Both members raise the same count, so one post on a booking of both adds 2.
struct Counter : NormalObserver {
    int Calls = 0;
    void Hit() { ++Calls; }
    void Other() { ++Calls; }
};

class Observers : public ::testing::Test {
protected:
    BareGame Game;
    INotificationCenter* Bus = &Game.Bus();
};

TEST_F(Observers, DestroyingAPlainObserverTakesEveryRegistrationOffTheBus) {
    auto observer = std::make_unique<Counter>();
    observer->AddEventHandler(M, EventHandler::Of<&Counter::Hit>(observer.get()));
    observer->AddEventHandler(M, EventHandler::Of<&Counter::Other>(observer.get()));
    observer->AddEventHandler(N, EventHandler::Of<&Counter::Hit>(observer.get()));
    Bus->PostNotification(M);
    EXPECT_EQ(observer->Calls, 2) << "a combined booking calls both";
    observer.reset();
    EXPECT_EQ(Bus->HandlerCount(M), 0u);
    EXPECT_EQ(Bus->HandlerCount(N), 0u);
}

// Removing one handler of a combined booking drops the booking whole; the other handler
// stays on the bus until the observer goes, and then it goes too.
TEST_F(Observers, HandlerLeftByADroppedBookingStillLeavesWithItsObserver) {
    auto observer = std::make_unique<Counter>();
    observer->AddEventHandler(M, EventHandler::Of<&Counter::Hit>(observer.get()));
    observer->AddEventHandler(M, EventHandler::Of<&Counter::Other>(observer.get()));
    observer->RemoveEventHandler(M, EventHandler::Of<&Counter::Hit>(observer.get()));
    EXPECT_EQ(Bus->HandlerCount(M), 1u);
    observer.reset();
    EXPECT_EQ(Bus->HandlerCount(M), 0u);
    // A handler left behind would be called on the destroyed observer here.
    Bus->PostNotification(M);
}

TEST_F(Observers, ObserverDestroyedByAnEarlierHandlerOfThePostIsNotCalled) {
    auto victim = std::make_unique<Counter>();
    struct Killer {
        std::unique_ptr<Counter>* Victim;
        void Hit() { Victim->reset(); }
    } killer{&victim};
    // Added first so that it runs first. A plain removal of the victim's handler would not be
    // enough, since a post keeps the handlers it began with; the handler has to be withdrawn.
    Bus->AddEventHandler(M, EventHandler::Of<&Killer::Hit>(&killer));
    victim->AddEventHandler(M, EventHandler::Of<&Counter::Hit>(victim.get()));
    Bus->PostNotification(M);
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(Bus->HandlerCount(M), 1u);
}

// Two observers booking handlers of one shared receiver: each takes off only its own.
TEST_F(Observers, DestroyingAnObserverLeavesWhatOthersRegisteredForTheSameReceiver) {
    struct Shared {
        int Calls = 0;
        void Hit() { ++Calls; }
    } shared;
    struct Booker : NormalObserver {};
    auto first = std::make_unique<Booker>();
    auto second = std::make_unique<Booker>();
    first->AddEventHandler(M, EventHandler::Of<&Shared::Hit>(&shared));
    second->AddEventHandler(M, EventHandler::Of<&Shared::Hit>(&shared));
    second->AddEventHandler(N, EventHandler::Of<&Shared::Hit>(&shared));
    // The bus holds two equal handlers on M, and this takes off one of them; the one booked by
    // second stays, as does its handler on N.
    first.reset();
    EXPECT_EQ(Bus->HandlerCount(M), 1u);
    EXPECT_EQ(Bus->HandlerCount(N), 1u);
    Bus->PostNotification(M);
    Bus->PostNotification(N);
    EXPECT_EQ(shared.Calls, 2);
    second.reset();
    EXPECT_EQ(Bus->HandlerCount(M), 0u);
    EXPECT_EQ(Bus->HandlerCount(N), 0u);
}

struct Controller : MonoBehaviorObserver {
    int Calls = 0;
    void Hit() { ++Calls; }
};

TEST_F(Observers, SceneObserverRefusesASecondBookingAndStillCleansUpBoth) {
    engine::Engine& engine = Game.Engine();
    engine::GameObject* object = engine.GetWorld().CreateGameObject("Controller");
    auto* controller = object->AddComponent<Controller>();
    // The handle turns false once the component is gone, whereas the raw pointer must not be used
    // after the Step below.
    const engine::Handle<Controller> handle(controller);
    controller->AddEventHandler(M, EventHandler::Of<&Controller::Hit>(controller));
    EXPECT_THROW(controller->AddEventHandler(M, EventHandler::Of<&Controller::Hit>(controller)),
                 std::logic_error);
    EXPECT_EQ(Bus->HandlerCount(M), 2u) << "the bus registration was made before the booking refused";
    Bus->PostNotification(M);
    EXPECT_EQ(controller->Calls, 2);

    engine.GetWorld().Destroy(object);
    Bus->PostNotification(M);
    EXPECT_EQ(controller->Calls, 4) << "destruction waits for the end of the frame";
    engine.Step();
    EXPECT_FALSE(handle);
    // Cleanup takes off both registrations, including the one whose booking was refused.
    EXPECT_EQ(Bus->HandlerCount(M), 0u);
    Bus->PostNotification(M);
}

} // namespace
