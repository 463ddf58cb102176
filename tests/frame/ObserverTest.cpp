// Observer bases: what they book, and that a destroyed observer is never called again.
#include "engine/Engine.h"
#include "frame/MonoBehaviorObserver.h"
#include "frame/NormalObserver.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

constexpr MessageType M = MessageType::GamePause;
constexpr MessageType N = MessageType::GameResume;

struct Counter : NormalObserver {
    int Calls = 0;
    void Hit() { ++Calls; }
    void Other() { ++Calls; }
};

class Observers : public ::testing::Test {
protected:
    void SetUp() override { Bus->Reset(); }
    void TearDown() override { Bus->Reset(); }
    INotificationCenter* Bus = NotificationCenter::GetInstance();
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
    Bus->PostNotification(M);
}

TEST_F(Observers, ObserverDestroyedByAnEarlierHandlerOfThePostIsNotCalled) {
    auto victim = std::make_unique<Counter>();
    struct Killer {
        std::unique_ptr<Counter>* Victim;
        void Hit() { Victim->reset(); }
    } killer{&victim};
    Bus->AddEventHandler(M, EventHandler::Of<&Killer::Hit>(&killer));
    victim->AddEventHandler(M, EventHandler::Of<&Counter::Hit>(victim.get()));
    Bus->PostNotification(M);
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(Bus->HandlerCount(M), 1u);
}

struct Controller : MonoBehaviorObserver {
    int Calls = 0;
    void Hit() { ++Calls; }
};

TEST_F(Observers, SceneObserverRefusesASecondBookingAndStillCleansUpBoth) {
    TempDir data;
    engine::EngineSettings settings;
    settings.DataPath = data.Path();
    engine::Engine engine(std::move(settings));
    engine::GameObject* object = engine.GetWorld().CreateGameObject("Controller");
    auto* controller = object->AddComponent<Controller>();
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
    EXPECT_EQ(Bus->HandlerCount(M), 0u);
    Bus->PostNotification(M);
}

} // namespace
