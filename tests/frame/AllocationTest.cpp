// A steady-state post and a steady-state frame allocate nothing: the counting
// allocator of the test binary watches them.
#include "engine/core/Behaviour.h"
#include "frame/bus/NotificationCenter.h"
#include "support/Allocations.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// Runs each path a few times first and only then counts allocations while it repeats, once for
// posts on the notification bus and once for whole game frames. Whatever is allocated on first use
// therefore stays out of the count.
constexpr MessageType Speed = MessageType::UpdateCameraControllerSpeed;

struct Listener {
    int Calls = 0;
    void Handle(UpdateCameraControllerSpeedEventArgs&) { ++Calls; }
};

TEST(Allocation, SteadyStatePayloadPostAllocatesNothing) {
    NotificationCenter owned;
    INotificationCenter* bus = &owned;
    Listener listeners[4];
    for (Listener& l : listeners) {
        bus->AddEventHandler(Speed, EventHandler::Of<Speed, &Listener::Handle>(&l));
    }
    const auto post = [bus] { bus->Post<Speed>(1.0f, 2.0f); };
    post();
    EXPECT_EQ(AllocationsDuring([&] {
                  for (int i = 0; i < 1000; ++i) {
                      post();
                  }
              }),
              0);
    // One warm-up post plus 1000 counted ones, so the last listener was reached every time.
    EXPECT_EQ(listeners[3].Calls, 1001);
}

// Moves its transform every frame, so the counted frames have real work in them.
class Mover final : public engine::Behaviour {
public:
    void Update() override { GetTransform()->Translate(glm::vec3(0.0f, 0.0f, 0.1f)); }
};

TEST(Allocation, SteadyStateFrameOfTheGameAllocatesNothing) {
    GameHarness game({.TutorialFinished = true});
    game.FinishStartUp();
    for (int i = 0; i < 200; ++i) {
        game.World().CreateGameObject("Mover")->AddComponent<Mover>();
    }
    // Lets the new movers get through their first frames before counting begins.
    game.Step(3);
    EXPECT_EQ(AllocationsDuring([&] { game.Step(60); }), 0);
}

} // namespace
