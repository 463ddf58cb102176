// Cost of one physics step over a runner's track: 1,000 colliders (obstacles, coin
// triggers and capsules in three lanes along z) with a few kinematic movers sweeping them;
// and of one step with 200 dynamic bodies resting on a floor, each pushed out of it.
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <vector>

namespace {

void PhysicsStepWithThousandColliders(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tagalong-physics-bench";
    engine::EngineSettings settings;
    settings.ContentRoot = TAGALONG_CONTENT_DIR;
    settings.DataPath = data;
    engine::Engine engine(std::move(settings));
    engine::World& world = engine.GetWorld();
    std::vector<engine::Transform*> movers;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* object = world.CreateGameObject("Track");
        const float lane = static_cast<float>(i % 3 - 1) * 2.5f;
        object->GetTransform().SetPosition({lane, 0.5f, static_cast<float>(i) * 0.6f});
        switch (i % 4) {
        case 0:
            object->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 0.1f});
            break;
        case 1:
            object->AddComponent<engine::SphereCollider>()->SetTrigger(true);
            break;
        case 2:
            object->AddComponent<engine::CapsuleCollider>();
            break;
        default:
            object->AddComponent<engine::BoxCollider>()->SetTrigger(true);
            break;
        }
        if (i % 100 == 0) {
            object->AddComponent<engine::Rigidbody>()->SetKinematic(true);
            movers.push_back(&object->GetTransform());
        }
    }
    engine.Step();
    engine::Physics& physics = engine.GetPhysics();
    float direction = 1.0f;
    for (auto _ : state) {
        for (engine::Transform* mover : movers) {
            mover->Translate({0, 0, direction * 2.0f});
        }
        direction = -direction;
        physics.Step(1.0f / 60.0f);
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(PhysicsStepWithThousandColliders)->Unit(benchmark::kMicrosecond);

void PhysicsStepWithTwoHundredBodiesResting(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tagalong-physics-bench";
    engine::EngineSettings settings;
    settings.ContentRoot = TAGALONG_CONTENT_DIR;
    settings.DataPath = data;
    engine::Engine engine(std::move(settings));
    engine::World& world = engine.GetWorld();
    engine::GameObject* floor = world.CreateGameObject("Floor");
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* object = world.CreateGameObject("Crate");
        object->GetTransform().SetPosition(
            {static_cast<float>(i % 20) * 2.0f - 19.0f, 0.5f, static_cast<float>(i / 20) * 2.0f - 9.0f});
        if (i % 2 == 0) {
            object->AddComponent<engine::BoxCollider>();
        } else {
            object->AddComponent<engine::SphereCollider>();
        }
        object->AddComponent<engine::Rigidbody>();
    }
    engine::Physics& physics = engine.GetPhysics();
    for (int settle = 0; settle < 60; ++settle) {
        physics.Step(1.0f / 60.0f);
    }
    for (auto _ : state) {
        physics.Step(1.0f / 60.0f);
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(PhysicsStepWithTwoHundredBodiesResting)->Unit(benchmark::kMicrosecond);

} // namespace
