#include "game/GameBoot.h"

#include "course/CourseClasses.h"
#include "data/DataClasses.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/anim/AnimComponents.h"
#include "engine/assets/EngineComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MethodRegistry.h"
#include "engine/widgets/WidgetComponents.h"
#include "engine/widgets/WidgetInputComponents.h"
#include "frame/Destroy.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/GameContext.h"
#include "frame/dev/DebugManager.h"
#include "frame/dev/EditorTool.h"
#include "frame/dev/Test1.h"
#include "frame/types/ThemeType.h"
#include "game/RunScreenViewSource.h"
#include "game/SceneManager.h"
#include "game/StateManager.h"
#include "game/TimeManager.h"
#include "game/flow/GameController.h"
#include "game/flow/TutorialController.h"
#include "hub/EduManager.h"
#include "pools/PoolClasses.h"
#include "pools/PoolManager.h"
#include "pools/SpawnPool.h"
#include "pools/TextureCache.h"
#include "run/RunClasses.h"
#include "run/state/RunStateManager.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/GlobalDataHelper.h"
#include "services/LocalNotificationManager.h"
#include "services/LocalizationManager.h"
#include "ui/AdCountDownPanel.h"
#include "ui/AppLoadingUiLayer.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/AutoCreateStaticLabel.h"
#include "ui/AutoOffset.h"
#include "ui/AutoScale.h"
#include "ui/BoxColliderAdaptive.h"
#include "ui/LayerEventController.h"
#include "ui/LoaddingUfo.h"
#include "ui/RunScreenView.h"
#include "ui/SubLayerEventController.h"
#include "ui/UIEventController.h"
#include "ui/UguiButtonEvent.h"
#include "ui/UiButtonEvent.h"
#include "ui/UiClasses.h"
#include "ui/UiManager.h"
#include "ui/UiStateManager.h"

#include <algorithm>
#include <stdexcept>

void RegisterGameComponents() {
    using engine::ComponentRegistry;
    engine::RegisterEngineComponents();
    engine::RegisterAnimComponents();
    engine::RegisterWidgetComponents();
    engine::RegisterWidgetInputComponents();
    RegisterRunComponents();
    ComponentRegistry::Register<TimeManager>("TimeManager");
    ComponentRegistry::Register<SceneManager>("SceneManager");
    ComponentRegistry::Register<StateManager>("StateManager");
    ComponentRegistry::Register<GameController>("GameController");
    ComponentRegistry::Register<TutorialController>("TutorialController");
    ComponentRegistry::Register<EduManager>("EduManager");
    ComponentRegistry::Register<DataManager>("DataManager");
    ComponentRegistry::Register<LocalizationManager>("LocalizationManager");
    ComponentRegistry::Register<TextureCache>("TextureCache");
    ComponentRegistry::Register<PoolManager>("PoolManager");
    ComponentRegistry::Register<SpawnPool>("SpawnPool");
    ComponentRegistry::Register<AudioManager>("AudioManager");
    ComponentRegistry::Register<AdManager>("AdManager");
    ComponentRegistry::Register<AnalyticsManager>("AnalyticsManager");
    ComponentRegistry::Register<LocalNotificationManager>("LocalNotificationManager");
    ComponentRegistry::Register<UiManager>("UiManager");
    ComponentRegistry::Register<UiButtonEvent>("UiButtonEvent");
    ComponentRegistry::Register<UguiButtonEvent>("UguiButtonEvent");
    ComponentRegistry::Register<UIEventController>("UIEventController");
    ComponentRegistry::Register<LayerEventController>("LayerEventController");
    ComponentRegistry::Register<SubLayerEventController>("SubLayerEventController");
    engine::RegisterMethod<UIEventController>("FinishShowFirstLoading",
                                              &UIEventController::FinishShowFirstLoading);
    engine::RegisterMethod<UIEventController>("FinishShowPartyScore",
                                              &UIEventController::FinishShowPartyScore);
    engine::RegisterMethod<UIEventController>("HideLayerObj", &UIEventController::HideLayerObj);
    engine::RegisterMethod<LayerEventController>("HideLayerObj", &LayerEventController::HideLayerObj);
    engine::RegisterMethod<SubLayerEventController>("HideLayerObj", &SubLayerEventController::HideLayerObj);
    ComponentRegistry::Register<AdCountDownPanel>("AdCountDownPanel");
    ComponentRegistry::Register<AutoCreateDynamicLabel>("AutoCreateDynamicLabel");
    ComponentRegistry::Register<AutoCreateStaticLabel>("AutoCreateStaticLabel");
    ComponentRegistry::Register<AutoOffset>("AutoOffset");
    ComponentRegistry::Register<AutoScale>("AutoScale");
    ComponentRegistry::Register<BoxColliderAdaptive>("BoxColliderAdaptive");
    ComponentRegistry::Register<LoaddingUfo>("LoaddingUfo");
    ComponentRegistry::Register<Destroy>("Destroy");
    ComponentRegistry::Register<DebugManager>("DebugManager");
    ComponentRegistry::Register<EditorTool>("EditorTool");
    ComponentRegistry::Register<Test1>("Test1");
}

GameContext& AttachGame(engine::Engine& engine) {
    if (engine.Context()) {
        throw std::logic_error("this engine already runs a game");
    }
    RegisterGameComponents();
    GameContext& game = GameContext::AttachTo(engine);
    RegisterDataClasses(game.Factory());
    RegisterPoolClasses(game.Factory());
    RegisterRunClasses(game.Factory());
    RegisterCourseClasses(game.Factory());
    RegisterUiClasses(game.Factory());
    NotificationUtil::SetClickSoundParent([]() { return UiManager::Instance()->UICamera; });
    AppLoadingUiLayer::SetFinishLodingSource([]() { return StateManager::Instance()->FinishLoding; });
    EduManager::SetLoadingHooks({
        .SplashFinished =
            []() { return GameContext::Current().Get<UiStateManager>().HasFinishShowFirstLoading; },
        .FinishLoading = []() { StateManager::Instance()->FinishLoding = true; },
    });
    // The island ambience follows the island the run shows now.
    AudioManager::SetThemeSource([]() { return RunStateManager::Current().Theme->CurThemeType; });
    RunScreenView::SetSource(&FillRunScreenView);
    return game;
}

GameContext& BootGame(engine::Engine& engine, std::optional<SceneType> firstScene) {
    GlobalDataHelper::CheckStorageKey();
    GameContext& game = AttachGame(engine);
    if (firstScene) {
        SceneManager::OpenFirstSceneInstead(*firstScene);
    }
    engine.OpenFirstScene(StartUpSceneName);
    return game;
}
