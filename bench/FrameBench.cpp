// Costs of the frame's main road: one bus post with a payload to four handlers, the same
// through a post function, one frame of the booted game in the hub, frames of the loop
// with 10,000 and 160,000 behaviours, and beside them the floor of such a pass: the same
// calls on the same memory in a shuffled order.
#include "GameSettings.h"
#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/platform/Log.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/GameContext.h"
#include "game/GameBoot.h"
#include "game/TimeManager.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <new>
#include <random>
#include <vector>

namespace {

struct Listener {
    int Calls = 0;
    void OnMessage(CheckLevelLayerUpdateEventArgs&) { ++Calls; }
    void OnSpeed(UpdateCameraControllerSpeedEventArgs&) { ++Calls; }
};

void BusPostWithPayloadToFourHandlers(benchmark::State& state) {
    NotificationCenter bus;
    Listener listeners[4];
    for (Listener& l : listeners) {
        bus.AddEventHandler(MessageType::CheckLevelLayerUpdate,
                            EventHandler::Of<MessageType::CheckLevelLayerUpdate, &Listener::OnMessage>(&l));
    }
    for (auto _ : state) {
        auto& payload = bus.LoadEventArgs<MessageType::CheckLevelLayerUpdate>();
        bus.PostNotification<MessageType::CheckLevelLayerUpdate>(nullptr, payload);
    }
    benchmark::DoNotOptimize(listeners[0].Calls);
}
BENCHMARK(BusPostWithPayloadToFourHandlers);

// A headless engine on the shipped content with a temporary data folder.
struct BenchEngine {
    std::filesystem::path Data = std::filesystem::temp_directory_path() / "tagalong-bench";
    engine::Engine Engine{GameSettings(Data)};

    ~BenchEngine() { std::filesystem::remove_all(Data); }
};

void PostFunctionToFourHandlers(benchmark::State& state) {
    BenchEngine bench;
    INotificationCenter& bus = GameContext::AttachTo(bench.Engine).Bus();
    Listener listeners[4];
    for (Listener& l : listeners) {
        bus.AddEventHandler(
            MessageType::UpdateCameraControllerSpeed,
            EventHandler::Of<MessageType::UpdateCameraControllerSpeed, &Listener::OnSpeed>(&l));
    }
    float speed = 0.0f;
    for (auto _ : state) {
        NotificationUtil::UpdateCameraControllerSpeed(speed, 1.0f);
        speed += 0.5f;
    }
    benchmark::DoNotOptimize(listeners[0].Calls);
}
BENCHMARK(PostFunctionToFourHandlers);

void GameFrameInTheHub(benchmark::State& state) {
    engine::Log::SetEcho(false);
    BenchEngine bench;
    BootGame(bench.Engine);
    for (int i = 0; i < 600 && !TimeManager::Instance()->FirstInitFinish; ++i) {
        bench.Engine.Step();
    }
    bench.Engine.Run(10);
    for (auto _ : state) {
        bench.Engine.Step();
    }
}
BENCHMARK(GameFrameInTheHub)->Unit(benchmark::kMicrosecond);

class Spinner final : public engine::Behaviour {
public:
    void Update() override { GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + 0.01f); }
};

// The same work, and empty fixed and late hooks, so every pass visits it: the cost of a
// frame whose passes reach every behaviour.
class SpinnerWithEveryHook final : public engine::Behaviour {
public:
    void FixedUpdate() override {}
    void Update() override { GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + 0.01f); }
    void LateUpdate() override {}
};

// One frame of the loop with range(0) behaviours, each on an object of its own; the
// counter gives the cost per behaviour, to compare across counts.
template <class B>
void FrameOfBehaviours(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    BenchEngine bench;
    for (int i = 0; i < count; ++i) {
        bench.Engine.GetWorld().CreateGameObject("Spinner")->AddComponent<B>();
    }
    bench.Engine.Step();
    for (auto _ : state) {
        bench.Engine.Step();
    }
    state.counters["PerBehaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_TEMPLATE(FrameOfBehaviours, Spinner)->Arg(10000)->Arg(160000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(FrameOfBehaviours, SpinnerWithEveryHook)
    ->Arg(10000)
    ->Arg(160000)
    ->Unit(benchmark::kMicrosecond);

// The floors of the update pass over range(0) spinners: the calls and memory of the pass
// and nothing else. Each step is one virtual call on an object of a spinner's size, which
// moves a pose in an object of a transform's size it points at, the spinner's own work;
// the objects lie in two arrays as the engine's cells do and are visited through a list of
// pointers, which asks for the lines of the object and pose it will visit 16 steps on, as
// the pass does. Nothing of the world's bookkeeping is in them: no guard, no list upkeep,
// no frame steps around the pass.
// - Shuffled: the list in a shuffled order. It models a pass whose behaviours lie
//   scattered in memory, as cells freed and handed out again over a long session leave
//   them, so that neither the hardware's stride prefetch nor a neighbour's line helps.
// - InOrder: the list in memory order, as fresh cells made one after another lie; the
//   floor of the benchmark above, whose objects are made so.
class FloorPose {
public:
    glm::vec3 LocalPosition{0.0f};

private:
    std::byte m_rest[sizeof(engine::Transform) - sizeof(glm::vec3)];
};
static_assert(sizeof(FloorPose) == sizeof(engine::Transform));

class FloorBehaviour {
public:
    virtual ~FloorBehaviour() = default;
    virtual void Update() = 0;
    FloorPose* Pose = nullptr;
};

class FloorSpinner final : public FloorBehaviour {
public:
    void Update() override { Pose->LocalPosition += 0.01f; }

private:
    std::byte m_rest[sizeof(Spinner) - sizeof(FloorBehaviour)];
};
static_assert(sizeof(FloorSpinner) == sizeof(Spinner));

enum class Visit { InOrder, Shuffled };

template <Visit Order>
void PassFloor(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<FloorPose> poses(count);
    std::vector<FloorSpinner> spinners(count);
    std::vector<std::size_t> visits(count);
    for (std::size_t i = 0; i < count; ++i) {
        spinners[i].Pose = &poses[i];
        visits[i] = i;
    }
    if constexpr (Order == Visit::Shuffled) {
        std::shuffle(visits.begin(), visits.end(), std::mt19937(1234));
    }
    std::vector<FloorBehaviour*> order(count);
    std::vector<const FloorPose*> orderedPoses(count);
    for (std::size_t i = 0; i < count; ++i) {
        order[i] = &spinners[visits[i]];
        orderedPoses[i] = &poses[visits[i]];
    }
    constexpr std::size_t Ahead = 16;
    benchmark::DoNotOptimize(order.data());
    benchmark::ClobberMemory();
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            if (i + Ahead < count) {
                __builtin_prefetch(order[i + Ahead]);
                __builtin_prefetch(&orderedPoses[i + Ahead]->LocalPosition);
            }
            order[i]->Update();
        }
        benchmark::ClobberMemory();
    }
    state.counters["PerBehaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_TEMPLATE(PassFloor, Visit::Shuffled)->Arg(10000)->Arg(160000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(PassFloor, Visit::InOrder)->Arg(10000)->Arg(160000)->Unit(benchmark::kMicrosecond);

} // namespace
