// Costs of the frame's main road: one bus post with a payload to four handlers, the same
// through a post function, one frame of the booted game in the hub, and frames of the
// loop with 10,000 and 160,000 behaviours.
#include "GameSettings.h"
#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/platform/Log.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/GameContext.h"
#include "game/GameBoot.h"
#include "game/TimeManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>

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

} // namespace
