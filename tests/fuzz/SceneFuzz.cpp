// Scene files: the input is "Scenes/Fuzz.json", built into the world of a running game
// as a scene load builds it (the game's components registered, the player's records
// loaded as the start-up scene loads them before any other scene opens), woken and run
// for one frame. A content error is the loader's answer; anything else is a finding.
#include "FuzzSupport.h"
#include "data/DataManager.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::OneInput run;
    engine::Engine& engine = fuzz::GameEngine();
    // Clearing the world after an input takes the records' holder with it.
    if (!DataManager::Find()) {
        fuzz::StartDataManager();
    }
    fuzz::WriteScratch("content/Scenes/Fuzz.json", fuzz::Text(data, size));
    // The input's own content, read afresh; what its objects load comes from the game's.
    engine::Resources input(fuzz::Scratch() / "content");
    engine.GetWorld().ReplaceActiveScene("Fuzz");
    try {
        engine::SceneBuilder::LoadScene(engine.GetWorld(), input, "Fuzz");
        engine.Step();
    } catch (const engine::ContentError&) {
    }
    fuzz::ClearWorld(engine.GetWorld());
    return 0;
}
