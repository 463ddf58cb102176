/*
 * Brings up one game on an engine: the storage key is checked, the context is created, every layer
 * registers its classes, the layers are connected, and only then does the start-up scene open.
 * Registration comes before the scene because its components can be built by name only once their
 * types are known.
 */
#include "game/GameBoot.h"

#include "course/CourseClasses.h"
#include "data/DataClasses.h"
#include "engine/Engine.h"
#include "engine/anim/AnimComponents.h"
#include "engine/assets/EngineComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/widgets/WidgetComponents.h"
#include "engine/widgets/WidgetInputComponents.h"
#include "frame/ClassFactory.h"
#include "frame/FrameClasses.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/GameContext.h"
#include "frame/types/ThemeType.h"
#include "game/RunScreenViewSource.h"
#include "game/SceneManager.h"
#include "game/StateManager.h"
#include "game/TimeManager.h"
#include "game/flow/EduGameController.h"
#include "game/flow/GameController.h"
#include "game/flow/TutorialController.h"
#include "hub/EduManager.h"
#include "hub/HubClasses.h"
#include "pools/PoolClasses.h"
#include "run/RunClasses.h"
#include "run/state/RunStateManager.h"
#include "services/AudioManager.h"
#include "services/GlobalDataHelper.h"
#include "services/ServicesClasses.h"
#include "ui/AppLoadingUiLayer.h"
#include "ui/RunScreenView.h"
#include "ui/UiClasses.h"
#include "ui/UiManager.h"
#include "ui/UiStateManager.h"

#include <stdexcept>

namespace {

// The game layer's own scene components: the start-up services and the run's two flows.
void RegisterGameClasses(ClassFactory& /*factory*/) {
    using engine::ComponentRegistry;
    // These go to the engine's component registry and not to the factory, so the parameter stays
    // unused; it keeps the signature of the other layers' entries.
    ComponentRegistry::Register<TimeManager>("TimeManager");
    ComponentRegistry::Register<SceneManager>("SceneManager");
    ComponentRegistry::Register<StateManager>("StateManager");
    ComponentRegistry::Register<GameController>("GameController");
    ComponentRegistry::Register<EduGameController>("EduGameController");
    ComponentRegistry::Register<TutorialController>("TutorialController");
}

// The hooks by which a lower layer reaches one above it or a sibling, filled here where
// both are known.
void ConnectLayers() {
    // Each lambda looks its service up when it is called, so connecting the layers creates no
    // service.
    NotificationUtil::SetClickSoundParent([]() { return UiManager::Instance()->UICamera; });
    AppLoadingUiLayer::SetFinishLodingSource([]() { return StateManager::Instance()->FinishLoding; });
    // FinishLoading sets the same StateManager flag that the source given to AppLoadingUiLayer
    // above reads, so the hub's report reaches the loading screen without either knowing the
    // other.
    EduManager::SetLoadingHooks({
        .SplashFinished =
            []() { return GameContext::Current().Get<UiStateManager>().HasFinishShowFirstLoading; },
        .FinishLoading = []() { StateManager::Instance()->FinishLoding = true; },
    });
    // The island ambience follows the island the run shows now.
    AudioManager::SetThemeSource([]() { return RunStateManager::Current().Theme->CurThemeType; });
    RunScreenView::SetSource(&FillRunScreenView);
}

} // namespace

GameContext& AttachGame(engine::Engine& engine) {
    // Tested before any registration, so a refused second call leaves the running game as it was.
    if (engine.Context()) {
        throw std::logic_error("this engine already runs a game");
    }
    engine::RegisterEngineComponents();
    engine::RegisterAnimComponents();
    engine::RegisterWidgetComponents();
    engine::RegisterWidgetInputComponents();
    // The context must exist before the layers register, since they fill this game's own factory.
    GameContext& game = GameContext::AttachTo(engine);
    // Each layer's one entry, lowest first.
    ClassFactory& factory = game.Factory();
    RegisterFrameClasses(factory);
    RegisterDataClasses(factory);
    RegisterServicesClasses(factory);
    RegisterPoolClasses(factory);
    RegisterRunClasses(factory);
    RegisterUiClasses(factory);
    RegisterHubClasses(factory);
    RegisterCourseClasses(factory);
    RegisterGameClasses(factory);
    ConnectLayers();
    return game;
}

GameContext& BootGame(engine::Engine& engine, std::optional<SceneType> firstScene) {
    // Runs first, so a wrong key throws before anything is attached to the engine.
    GlobalDataHelper::CheckStorageKey();
    GameContext& game = AttachGame(engine);
    if (firstScene) {
        // The choice is stored in the current game, so this has to follow AttachGame;
        // SceneManager::StartGame reads it at the end of start-up. AppLoaddingScene is no switch
        // target: passing it throws std::out_of_range and no scene is opened.
        SceneManager::OpenFirstSceneInstead(*firstScene);
    }
    engine.OpenFirstScene(StartUpSceneName);
    return game;
}
