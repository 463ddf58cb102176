// Costs of the UI's input side on a full screen: 300 buttons with hit areas in three
// panels (one clipping), a finger going down and lifting as it wanders over them. One
// frame of the UI camera (input state, hit test, press and click dispatch), and one hit test.
#include "engine/Engine.h"
#include "engine/widgets/BoxCollider2D.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UiCamera.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"

#include <array>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>

namespace {

class Face final : public engine::Widget {};

// Owns the engine whose world holds the buttons. The click handlers capture this, so a UiScreen
// must stay where it was made. m_engine is declared last and so destroyed first, while Clicks
// still exists.
class UiScreen {
public:
    UiScreen() : m_engine(Settings()) {
        engine::World& world = m_engine.GetWorld();
        engine::GameObject* root = world.CreateGameObject("UiRoot");
        root->AddComponent<engine::UiRoot>();
        engine::GameObject* cameraObject = world.CreateGameObject("Camera", &root->GetTransform());
        cameraObject->SetTag("UICamera");
        Camera = cameraObject->AddComponent<engine::UiCamera>();
        std::array<engine::GameObject*, 3> panels{};
        for (int p = 0; p < 3; ++p) {
            panels[p] = world.CreateGameObject("Panel" + std::to_string(p), &root->GetTransform());
            auto* panel = panels[p]->AddComponent<engine::Panel>();
            panel->SetDepth(p);
            if (p == 2) {
                panel->SetClipping(true);
                panel->SetClipRegion({0, 0}, {900, 900});
            }
        }
        for (int i = 0; i < 300; ++i) {
            // As 15 is a multiple of 3, i % 3 gives each panel whole columns: the clipping panel
            // gets columns 2, 5, 8, 11 and 14.
            engine::GameObject* row = world.CreateGameObject("Row", &panels[i % 3]->GetTransform());
            engine::GameObject* object =
                world.CreateGameObject("Button" + std::to_string(i), &row->GetTransform());
            // 15 columns by 20 rows, from (-525, -900) to (525, 810). The 75 x 90 step leaves gaps
            // of 5 and 10 between the 70 x 80 hit areas, so no two overlap.
            object->GetTransform().SetLocalPosition({-525.0f + static_cast<float>(i % 15) * 75.0f,
                                                     -900.0f + static_cast<float>(i / 15) * 90.0f, 0.0f});
            object->AddComponent<Face>()->SetSize({70, 80});
            object->AddComponent<engine::BoxCollider2D>()->SetSize({70, 80});
            object->AddComponent<engine::Button>()->SetOnClick([this](engine::GameObject&) { ++Clicks; });
        }
        // The benchmarks call the camera directly and never step the engine, so the starts have to
        // be run by hand.
        world.RunStarts();
    }

    // The screen point of step i of the wander.
    static glm::vec2 Point(int i) {
        // x stays in 20 to 1059 and y in 30 to 1889; step 30 gives (90, 1620). The cycles of 1040
        // and 1860 steps meet again only after 96,720.
        return {20.0f + static_cast<float>(i * 37 % 1040), 30.0f + static_cast<float>(i * 53 % 1860)};
    }

    engine::Engine& Engine() { return m_engine; }
    engine::UiCamera* Camera = nullptr;
    long Clicks = 0;

private:
    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.DataPath = std::filesystem::temp_directory_path() / "tagalong-uiinput-bench";
        settings.Device = std::make_unique<engine::HeadlessBackend>();
        return settings;
    }

    engine::Engine m_engine;
};

void UiCameraFrameOverThreeHundredWidgets(benchmark::State& state) {
    UiScreen screen;
    engine::Input& input = screen.Engine().GetInput();
    std::array<engine::InputEvent, 1> events{};
    int i = 0;
    for (auto _ : state) {
        // Even frames press and odd ones lift at the same point: frames 6 and 7 both use Point(3),
        // which is (131, 189). A full click thus takes two iterations, and the reported time
        // averages both sorts of frame.
        events[0].Kind = i % 2 == 0 ? engine::InputEventKind::FingerDown : engine::InputEventKind::FingerUp;
        events[0].Position = UiScreen::Point(i / 2);
        input.BeginFrame(events);
        screen.Camera->Update();
        ++i;
    }
    benchmark::DoNotOptimize(screen.Clicks);
}
BENCHMARK(UiCameraFrameOverThreeHundredWidgets);

void UiRaycastOverThreeHundredWidgets(benchmark::State& state) {
    UiScreen screen;
    int i = 0;
    for (auto _ : state) {
        // No finger events are fed here, so the hit test is timed alone, at the next point each
        // time.
        benchmark::DoNotOptimize(screen.Camera->Raycast(UiScreen::Point(i++)));
    }
}
BENCHMARK(UiRaycastOverThreeHundredWidgets);

} // namespace
