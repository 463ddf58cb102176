// The cost of one drawn UI frame at 540 x 960 on a hidden window: 300 widgets (sliced,
// simple and filled sprites in six panels, one of them clipping, and labels holding 2,000
// glyphs of English and Chinese text), steady and with ten counters re-texted each frame.
#include "OffscreenWindow.h"
#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "engine/window/WindowBackend.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A 64 x 64 atlas with a solid sprite and a bordered one.
void WriteContent(const std::filesystem::path& root) {
    // Opening a file does not create its parent folder, so both folders come first. Each JSON
    // stream is a temporary that closes at the end of its statement, so the files are complete
    // before an engine reads them.
    std::filesystem::create_directories(root / "Atlas");
    std::filesystem::create_directories(root / "Fonts");
    engine::Texture picture(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // A pixel is light only where x % 32 and y both lie in 8 to 23, which makes two 16 x
            // 16 light squares, at x 8 to 23 and x 40 to 55. Pixel (40, 8) is light, since 40 % 32
            // is 8, and pixel (40, 24) is blue.
            const bool border = x % 32 < 8 || x % 32 >= 24 || y < 8 || y >= 24;
            picture.SetPixel(x, y,
                             border ? glm::vec4(0.2f, 0.3f, 0.9f, 1.0f) : glm::vec4(0.9f, 0.9f, 0.9f, 1.0f));
        }
    }
    picture.SavePng(root / "Atlas/Bench.png");
    std::ofstream(root / "Atlas/Bench.json") << R"({"Texture": "Atlas/Bench.png", "Sprites": [
        {"Name": "panel", "X": 0, "Y": 32, "Width": 32, "Height": 32, "Border": [8, 8, 8, 8]},
        {"Name": "solid", "X": 40, "Y": 40, "Width": 16, "Height": 16}]})";
    std::ofstream(root / "Fonts/Main.json")
        << R"({"Files": ["/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"]})";
}

// The labels to retext during the run. The pointers are borrowed from the world, so they hold only
// while its engine lives; a default Screen has none, which leaves the retext loop nothing to do.
struct Screen {
    std::vector<engine::Label*> Counters;
};

Screen Build(engine::World& world) {
    Screen screen;
    engine::GameObject* root = world.CreateGameObject("UiRoot");
    root->AddComponent<engine::UiRoot>();
    // The name matches the JSON that WriteContent puts under the content root, so the files have
    // to be written before this runs.
    const std::shared_ptr<engine::Atlas> atlas = engine::Atlas::Get("Atlas/Bench");
    // 6 panels x (40 sprites + 10 labels) = 300 widgets.
    const std::string text = "Coins 12345 Distance 6789m Best ok开始游戏"; // 33 glyphs and 5 spaces
    for (int p = 0; p < 6; ++p) {
        engine::GameObject* group = world.CreateGameObject("Panel", &root->GetTransform());
        group->GetTransform().SetLocalPosition({0.0f, -800.0f + 320.0f * static_cast<float>(p), 0.0f});
        auto* panel = group->AddComponent<engine::Panel>();
        panel->SetDepth(p);
        if (p == 2) {
            panel->SetClipping(true);
            panel->SetClipRegion({0, 0}, {900, 280});
        }
        for (int i = 0; i < 40; ++i) {
            engine::GameObject* object = world.CreateGameObject("Sprite", &group->GetTransform());
            // Ten columns by four rows: sprite 23 is in column 3, row 2, at (-180, 40). The 100 x
            // 80 step leaves 10 between the 90 x 70 sprites both ways.
            object->GetTransform().SetLocalPosition({-480.0f + 100.0f * static_cast<float>(i % 10),
                                                     -120.0f + 80.0f * static_cast<float>(i / 10), 0.0f});
            auto* sprite = object->AddComponent<engine::Sprite>();
            sprite->SetAtlas(atlas);
            // Every fourth sprite is filled, so a panel has 10 filled and 30 sliced. Name and type
            // go together: of the two sprites only "panel" declares the border that slicing uses.
            sprite->SetSpriteName(i % 4 == 0 ? "solid" : "panel");
            sprite->SetType(i % 4 == 0 ? engine::SpriteType::Filled : engine::SpriteType::Sliced);
            sprite->SetFillAmount(0.6f);
            sprite->SetSize({90, 70});
        }
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* object = world.CreateGameObject("Label", &group->GetTransform());
            object->GetTransform().SetLocalPosition({0.0f, -130.0f + 28.0f * static_cast<float>(i), 0.0f});
            auto* label = object->AddComponent<engine::Label>();
            label->SetDepth(1);
            label->SetFontSize(24);
            label->SetSize({1000, 28});
            // The first 20 labels take one glyph more: 60 x 33 + 20 = 2,000.
            label->SetText(p * 10 + i < 20 ? text + "跑" : text);
            // One label in each panel, six in all, is kept for retexting.
            if (i == 0) {
                screen.Counters.push_back(label);
            }
        }
    }
    return screen;
}

void UiFrame(benchmark::State& state, bool withScreen, bool retextCounters) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tagalong-ui-bench";
    WriteContent(folder / "content");
    engine::EngineSettings settings;
    settings.ContentRoot = folder / "content";
    settings.DataPath = folder / "data";
    // This needs the settings before they are moved into the engine. On null the run ends with no
    // engine made.
    engine::WindowBackend* window = AttachOffscreenWindow(settings, state);
    if (!window) {
        return;
    }
    engine::Engine engine(std::move(settings));
    const Screen screen = withScreen ? Build(engine.GetWorld()) : Screen{};
    // One frame runs untimed, so work done just for the first frame stays out of the result.
    engine.Step();
    int frame = 0;
    for (auto _ : state) {
        if (retextCounters) {
            ++frame;
            for (engine::Label* counter : screen.Counters) {
                // The number changes each frame, 10001 then 10002, so a retext does not repeat the
                // string before it. It keeps five digits up to frame 89,999, which holds the text
                // at 33 glyphs.
                counter->SetText("Coins " + std::to_string(10000 + frame) +
                                 " Distance 6789m Best ok开始游戏");
            }
        }
        engine.Step();
        // Reading a pixel back waits for the frame to be finished.
        benchmark::DoNotOptimize(window->Capture({0, 0, 1, 1}));
    }
    // These figures describe the last frame drawn, not a sum over the run.
    const engine::UiDrawStats& stats = window->GetUiRenderer().LastStats();
    state.counters["widgets"] = stats.Widgets;
    state.counters["quads"] = stats.Quads;
    state.counters["batches"] = stats.Batches;
    std::filesystem::remove_all(folder);
}

// The same frame with no widgets: clearing, the copy to the window and the read-back.
void EmptyUiFrame(benchmark::State& state) {
    UiFrame(state, false, false);
}
void SteadyUiFrame(benchmark::State& state) {
    UiFrame(state, true, false);
}
void UiFrameWithCountersRetexted(benchmark::State& state) {
    UiFrame(state, true, true);
}
BENCHMARK(EmptyUiFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(SteadyUiFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(UiFrameWithCountersRetexted)->Unit(benchmark::kMillisecond);

} // namespace
