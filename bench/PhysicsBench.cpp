// Cost of one physics step over the runner's track of the physics benchmarks: 1,000
// colliders in three lanes along z with a few kinematic movers sweeping them;
// and of one step with 200 dynamic bodies resting on a floor, each pushed out of it.
#include "PhysicsTrack.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <vector>

namespace {

// Fills an engine's world with colliders and then times the physics step by itself, without the
// rest of the engine's frame. The first benchmark lays out a track and shifts its kinematic movers
// before each step; the second drops nothing and moves nothing, but lets dynamic bodies settle on
// a floor before timing. Both use a fixed step of a sixtieth of a second, so the simulated time
// per iteration does not depend on the machine.
void PhysicsStepWithThousandColliders(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tagalong-physics-bench";
    engine::EngineSettings settings;
    settings.ContentRoot = TAGALONG_CONTENT_DIR;
    settings.DataPath = data;
    engine::Engine engine(std::move(settings));
    engine::World& world = engine.GetWorld();
    std::vector<engine::Transform*> movers;
    for (const benchtrack::Piece& piece : benchtrack::Layout(1000)) {
        engine::GameObject* object = world.CreateGameObject("Track");
        object->GetTransform().SetPosition(piece.Position);
        engine::Collider* collider = nullptr;
        switch (piece.Kind) {
        case benchtrack::PieceKind::Board: {
            // Only boards need the typed pointer, to set their size; the other kinds keep their
            // collider's default dimensions.
            auto* board = object->AddComponent<engine::BoxCollider>();
            board->SetSize(benchtrack::BoardSize);
            collider = board;
            break;
        }
        case benchtrack::PieceKind::Coin:
            collider = object->AddComponent<engine::SphereCollider>();
            break;
        case benchtrack::PieceKind::Capsule:
            collider = object->AddComponent<engine::CapsuleCollider>();
            break;
        case benchtrack::PieceKind::Gate:
            collider = object->AddComponent<engine::BoxCollider>();
            break;
        }
        collider->SetTrigger(piece.Trigger);
        if (piece.Mover) {
            object->AddComponent<engine::Rigidbody>()->SetKinematic(true);
            movers.push_back(&object->GetTransform());
        }
    }
    // One whole engine frame runs before timing, so first-frame work stays out of the measurement.
    engine.Step();
    engine::Physics& physics = engine.GetPhysics();
    float direction = 1.0f;
    for (auto _ : state) {
        for (engine::Transform* mover : movers) {
            // The shift is part of the timed work, as it is what gives the step moved colliders to
            // handle.
            mover->Translate({0, 0, direction * benchtrack::MoverStride});
        }
        // Turning round each time brings the movers back to their start every second step, so they
        // never drift off the track however many iterations run.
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
    // The floor is 1 high and centred at -0.5, which puts its top at y = 0.
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* object = world.CreateGameObject("Crate");
        // A grid of 20 by 10 with a spacing of 2, x from -19 to 19 and z from -9 to 9, well inside
        // the floor's 30 units each way. Body 21 stands at x = 2 - 19 = -17 and z = 2 - 9 = -7.
        object->GetTransform().SetPosition(
            {static_cast<float>(i % 20) * 2.0f - 19.0f, 0.5f, static_cast<float>(i / 20) * 2.0f - 9.0f});
        if (i % 2 == 0) {
            object->AddComponent<engine::BoxCollider>();
        } else {
            object->AddComponent<engine::SphereCollider>();
        }
        // Left dynamic, unlike the movers above, so the step has to resolve its contact with the
        // floor.
        object->AddComponent<engine::Rigidbody>();
    }
    engine::Physics& physics = engine.GetPhysics();
    // One simulated second, so that the timed steps see bodies at rest and not their first
    // contact.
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
