// The cost of one drawn frame at 540 x 960 through the window backend on a hidden window
// (SDL's offscreen driver unless another is asked for): 2,000 boxes in four materials,
// and the same boxes with 10 playing particle systems of 200 particles each.
#include "OffscreenWindow.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/window/WindowBackend.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

void AddBoxes(engine::World& world) {
    engine::GameObject* eye = world.CreateGameObject("Camera");
    eye->GetTransform().SetPosition({0.0f, 12.0f, -20.0f});
    eye->GetTransform().SetEulerAngles({30.0f, 0.0f, 0.0f});
    eye->AddComponent<engine::Camera>();
    world.CreateGameObject("Sun")->AddComponent<engine::Light>()->GetTransform()->SetEulerAngles(
        {50.0f, -30.0f, 0.0f});
    const std::array<std::shared_ptr<engine::Material>, 4> materials{
        std::make_shared<engine::Material>(glm::vec4(1.0f, 0.3f, 0.3f, 1.0f)),
        std::make_shared<engine::Material>(glm::vec4(0.3f, 1.0f, 0.3f, 1.0f)),
        std::make_shared<engine::Material>(glm::vec4(0.3f, 0.3f, 1.0f, 1.0f)),
        std::make_shared<engine::Material>(glm::vec4(1.0f, 1.0f, 0.3f, 1.0f))};
    for (int i = 0; i < 2000; ++i) {
        engine::GameObject* box = world.CreateGameObject("Box");
        box->GetTransform().SetPosition({static_cast<float>(i % 40 - 20), 0.0f, static_cast<float>(i / 40)});
        box->GetTransform().SetLocalScale(glm::vec3(0.6f));
        auto* renderer = box->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
        renderer->SetSharedMaterial(materials[static_cast<std::size_t>(i) % materials.size()]);
    }
}

// Ten systems over the boxes, each holding 200 live particles for the whole run.
void AddParticles(engine::World& world) {
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* object = world.CreateGameObject("Sparks");
        object->GetTransform().SetPosition({static_cast<float>(i * 4 - 18), 2.0f, 10.0f});
        object->GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
        auto* system = object->AddComponent<engine::ParticleSystem>();
        system->Stop();
        system->SetMaxParticles(200);
        // One burst that lives through the run keeps exactly 200 on screen, drifting slowly.
        system->SetBurstCount(200);
        system->SetEmissionRate(0.0f);
        system->SetStartLifetime(1000.0f);
        system->SetDuration(1000.0f);
        system->SetShapeAngle(60.0f);
        system->SetStartSpeed(0.3f);
        system->SetStartSize(0.4f);
        system->SetStartColor({1.0f, 0.8f, 0.2f, 0.8f});
        system->Play();
    }
}

void DrawFrames(benchmark::State& state, bool particles) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tagalong-render-bench";
    engine::EngineSettings settings;
    settings.ContentRoot = TAGALONG_CONTENT_DIR;
    settings.DataPath = data;
    engine::WindowBackend* window = AttachOffscreenWindow(settings, state);
    if (!window) {
        return;
    }
    engine::Engine engine(std::move(settings));
    AddBoxes(engine.GetWorld());
    if (particles) {
        AddParticles(engine.GetWorld());
    }
    engine.Step();
    for (auto _ : state) {
        engine.Step();
        // Reading a pixel back waits for the frame to be finished.
        benchmark::DoNotOptimize(window->Capture({0, 0, 1, 1}));
    }
    state.counters["batches"] = window->GetRenderer().LastStats().Batches;
    state.counters["particles"] = window->GetRenderer().LastStats().Particles;
    std::filesystem::remove_all(data);
}

void FrameOfTwoThousandBoxes(benchmark::State& state) {
    DrawFrames(state, false);
}
BENCHMARK(FrameOfTwoThousandBoxes)->Unit(benchmark::kMillisecond);

void FrameOfTwoThousandBoxesAndTenParticleSystems(benchmark::State& state) {
    DrawFrames(state, true);
}
BENCHMARK(FrameOfTwoThousandBoxesAndTenParticleSystems)->Unit(benchmark::kMillisecond);

} // namespace
