// Costs of the frame's main road: one bus post with a payload to four handlers, the same
// through a post function, and one frame of the loop with 10,000 behaviours.
#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "frame/NotificationCenter.h"
#include "frame/NotificationUtil.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

struct Listener {
    int Calls = 0;
    void OnMessage(engine::Object*, RecyclableEventArgs*) { ++Calls; }
};

void BusPostWithPayloadToFourHandlers(benchmark::State& state) {
    INotificationCenter* bus = NotificationCenter::GetInstance();
    bus->Reset();
    Listener listeners[4];
    for (Listener& l : listeners) {
        bus->AddEventHandler(MessageType::CheckLevelLayerUpdate, EventHandler::Of<&Listener::OnMessage>(&l));
    }
    for (auto _ : state) {
        RecyclableEventArgs* payload = bus->LoadEventArgs(MessageType::CheckLevelLayerUpdate);
        bus->PostNotification(MessageType::CheckLevelLayerUpdate, nullptr, payload);
    }
    benchmark::DoNotOptimize(listeners[0].Calls);
    bus->Reset();
}
BENCHMARK(BusPostWithPayloadToFourHandlers);

void PostFunctionToFourHandlers(benchmark::State& state) {
    INotificationCenter* bus = NotificationCenter::GetInstance();
    bus->Reset();
    Listener listeners[4];
    for (Listener& l : listeners) {
        bus->AddEventHandler(MessageType::UpdateCameraControllerSpeed,
                             EventHandler::Of<&Listener::OnMessage>(&l));
    }
    float speed = 0.0f;
    for (auto _ : state) {
        NotificationUtil::UpdateCameraControllerSpeed(speed, 1.0f);
        speed += 0.5f;
    }
    benchmark::DoNotOptimize(listeners[0].Calls);
    bus->Reset();
}
BENCHMARK(PostFunctionToFourHandlers);

class Spinner final : public engine::Behaviour {
public:
    void Update() override { GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + 0.01f); }
};

void FrameWithTenThousandBehaviours(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tagalong-bench";
    engine::EngineSettings settings;
    settings.ContentRoot = TAGALONG_CONTENT_DIR;
    settings.DataPath = data;
    engine::Engine engine(std::move(settings));
    for (int i = 0; i < 10000; ++i) {
        engine.GetWorld().CreateGameObject("Spinner")->AddComponent<Spinner>();
    }
    engine.Step();
    for (auto _ : state) {
        engine.Step();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(FrameWithTenThousandBehaviours)->Unit(benchmark::kMicrosecond);

} // namespace
