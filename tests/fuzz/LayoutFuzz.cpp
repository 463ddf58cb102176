// Screen layouts: the input is "Prefab/Fuzz.json", {"Type": a screen layer type's name,
// "Layout": the layer's object tree}, as the start-up scene's screen manager holds them.
// A game booted headless on the shipped content finishes its start-up once, before the
// inputs; each input's tree is then built below that game's "UI Root" beside the shipped
// screens, and the screen of that type is made on it, binding its parts, and run for a
// frame. A content error is the layout's answer; anything else is a finding.
#include "FuzzSupport.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "frame/ClassFactory.h"
#include "game/GameBoot.h"
#include "game/TimeManager.h"
#include "ui/UiLayer.h"
#include "ui/UiLayerConfig.h"
#include "ui/UiManager.h"

#include <memory>
#include <stdexcept>

namespace {

// Made once and never freed, as fuzz::GameEngine.
engine::Engine& StartedGame() {
    static engine::Engine* const engine = [] {
        fuzz::QuietLog();
        engine::Guard::SetFatal(true);
        auto* made = new engine::Engine(fuzz::EngineOn(TAGALONG_CONTENT_DIR));
        BootGame(*made);
        for (int frame = 0; frame < 600 && !TimeManager::Instance()->FirstInitFinish; ++frame) {
            made->Step();
        }
        if (!TimeManager::Instance()->FirstInitFinish) {
            throw std::runtime_error("the start-up did not finish in 600 frames");
        }
        return made;
    }();
    return *engine;
}

} // namespace

// The start-up takes seconds, so it runs before the inputs and their time limit.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    StartedGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::OneInput run;
    engine::Engine& engine = StartedGame();
    engine::World& world = engine.GetWorld();
    engine::Transform* uiRoot =
        UiManager::Instance()->GetLayer(UiLayerType::GameLayer)->GetGameObject()->GetTransform().Parent();
    engine::GameObject* layer = nullptr;
    fuzz::ReadInput("Prefab/Fuzz", data, size, [&](const engine::FieldReader& fields) {
        UiLayerConfig config;
        config.Type = static_cast<UiLayerType>(fields.GetEnum("Type", UiLayerTypeNames));
        config.LayerPath = "UI Root/Fuzz";
        config.Source = fields.Context();
        layer =
            engine::SceneBuilder::Instantiate(world, fields.Child("Layout").Node(), fields.Context(), uiRoot);
        config.LayerTransform = &layer->GetTransform();
        const std::unique_ptr<UiLayer> screen = ClassFactory::CreateUiLayer(config);
        engine.Step();
    });
    if (layer) {
        world.Destroy(layer);
        world.DestroyMarked();
    }
    return 0;
}
