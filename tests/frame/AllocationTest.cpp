// A steady-state post and a steady-state frame allocate nothing: a counting global
// allocator watches them.
#include "engine/core/Behaviour.h"
#include "frame/NotificationCenter.h"
#include "support/GameHarness.h"

#include <atomic>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};
} // namespace

namespace {
void* Counted(std::size_t size) noexcept {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    return std::malloc(size == 0 ? 1 : size);
}
void* CountedOrThrow(std::size_t size) {
    if (void* p = Counted(size)) {
        return p;
    }
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return CountedOrThrow(size);
}
void* operator new[](std::size_t size) {
    return CountedOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

long AllocationsDuring(const std::function<void()>& work) {
    g_allocations = 0;
    g_counting = true;
    work();
    g_counting = false;
    return g_allocations.load();
}

struct Listener {
    int Calls = 0;
    void Handle(engine::Object*, RecyclableEventArgs*) { ++Calls; }
};

TEST(Allocation, SteadyStatePayloadPostAllocatesNothing) {
    INotificationCenter* bus = NotificationCenter::GetInstance();
    bus->Reset();
    Listener listeners[4];
    for (Listener& l : listeners) {
        bus->AddEventHandler(MessageType::UpdateCameraControllerSpeed,
                             EventHandler::Of<&Listener::Handle>(&l));
    }
    const auto post = [bus] {
        bus->PostNotification(MessageType::UpdateCameraControllerSpeed, nullptr,
                              bus->LoadEventArgs(MessageType::UpdateCameraControllerSpeed));
    };
    post();
    EXPECT_EQ(AllocationsDuring([&] {
                  for (int i = 0; i < 1000; ++i) {
                      post();
                  }
              }),
              0);
    EXPECT_EQ(listeners[3].Calls, 1001);
    bus->Reset();
}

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
    game.Step(3);
    EXPECT_EQ(AllocationsDuring([&] { game.Step(60); }), 0);
}

} // namespace
