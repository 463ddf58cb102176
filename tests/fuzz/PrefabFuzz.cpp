// Prefab files: the input is "Prefab/Fuzz.json", instantiated into the world of a running
// game (the game's components registered) at the root and under a parent, woken and run
// for one frame. A content error is the loader's answer; anything else is a finding.
#include "FuzzSupport.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::OneInput run;
    engine::Engine& engine = fuzz::GameEngine();
    engine::World& world = engine.GetWorld();
    fuzz::WriteScratch("content/Prefab/Fuzz.json", fuzz::Text(data, size));
    engine::Resources input(fuzz::Scratch() / "content");
    engine::GameObject* parent = world.CreateGameObject("Parent");
    try {
        engine::SceneBuilder::Instantiate(world, input, "Prefab/Fuzz");
        engine::SceneBuilder::Instantiate(world, input, "Prefab/Fuzz", &parent->GetTransform());
        engine.Step();
    } catch (const engine::ContentError&) {
    }
    fuzz::ClearWorld(world);
    return 0;
}
