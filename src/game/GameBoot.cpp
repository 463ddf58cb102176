#include "game/GameBoot.h"

#include "course/CourseClasses.h"
#include "data/DataClasses.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/anim/AnimComponents.h"
#include "engine/assets/EngineComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/widgets/WidgetComponents.h"
#include "engine/widgets/WidgetInputComponents.h"
#include "frame/Destroy.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/GameContext.h"
#include "frame/dev/DebugManager.h"
#include "frame/dev/EditorTool.h"
#include "frame/dev/Test1.h"
#include "game/SceneManager.h"
#include "game/StateManager.h"
#include "game/TimeManager.h"
#include "pools/PoolClasses.h"
#include "pools/PoolManager.h"
#include "pools/SpawnPool.h"
#include "pools/TextureCache.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/GlobalDataHelper.h"
#include "services/LocalNotificationManager.h"
#include "services/LocalizationManager.h"
#include "ui/UiClasses.h"
#include "ui/UiManager.h"

#include <stdexcept>

void RegisterGameComponents() {
    using engine::ComponentRegistry;
    engine::RegisterEngineComponents();
    engine::RegisterAnimComponents();
    engine::RegisterWidgetComponents();
    engine::RegisterWidgetInputComponents();
    ComponentRegistry::Register<TimeManager>("TimeManager");
    ComponentRegistry::Register<SceneManager>("SceneManager");
    ComponentRegistry::Register<StateManager>("StateManager");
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
    RegisterCourseClasses(game.Factory());
    RegisterUiClasses(game.Factory());
    NotificationUtil::SetClickSoundParent([]() { return UiManager::Instance()->UICamera; });
    return game;
}

GameContext& BootGame(engine::Engine& engine) {
    GlobalDataHelper::CheckStorageKey();
    GameContext& game = AttachGame(engine);
    engine.OpenFirstScene(StartUpSceneName);
    return game;
}
