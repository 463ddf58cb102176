/*
 * Prepares an engine to run the game and opens its first scene. BootGame fills the component
 * registry, then puts the application-wide state back to its start values, and asks for the scene
 * last, when everything before it is done.
 */
#include "frame/GameBoot.h"

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/anim/AnimComponents.h"
#include "engine/assets/EngineComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/widgets/WidgetComponents.h"
#include "engine/widgets/WidgetInputComponents.h"
#include "frame/CustomTimeManager.h"
#include "frame/Destroy.h"
#include "frame/NotificationCenter.h"
#include "frame/SceneManager.h"
#include "frame/StateManager.h"
#include "frame/TimeManager.h"
#include "frame/dev/DebugManager.h"
#include "frame/dev/EditorTool.h"
#include "frame/dev/Test1.h"
#include "resources/TextureCache.h"
#include "services/AudioManager.h"
#include "services/LocalizationManager.h"
#include "services/VarnokSDKService.h"
#include "ui/UiManager.h"

void RegisterGameComponents() {
    using engine::ComponentRegistry;
    engine::RegisterEngineComponents();
    engine::RegisterAnimComponents();
    engine::RegisterWidgetComponents();
    engine::RegisterWidgetInputComponents();
    // A scene can only name a type that is registered here or in the sets above, spelled exactly
    // as in these strings.
    ComponentRegistry::Register<TimeManager>("TimeManager");
    ComponentRegistry::Register<SceneManager>("SceneManager");
    ComponentRegistry::Register<StateManager>("StateManager");
    ComponentRegistry::Register<DataManager>("DataManager");
    ComponentRegistry::Register<LocalizationManager>("LocalizationManager");
    ComponentRegistry::Register<TextureCache>("TextureCache");
    ComponentRegistry::Register<AudioManager>("AudioManager");
    ComponentRegistry::Register<UiManager>("UiManager");
    ComponentRegistry::Register<Destroy>("Destroy");
    ComponentRegistry::Register<DebugManager>("DebugManager");
    ComponentRegistry::Register<EditorTool>("EditorTool");
    ComponentRegistry::Register<Test1>("Test1");
}

void BootGame(engine::Engine& engine) {
    RegisterGameComponents();
    // Cleared before the scene opens: a reset after it would also drop handlers that the new
    // scene's objects had added.
    NotificationCenter::GetInstance()->Reset();
    CustomTimeManager::Init();
    // The flag is static and would otherwise keep its value from an earlier boot in the same
    // process, as when tests boot the game several times.
    VarnokSDKService::IsInitialized = false;
    engine.OpenFirstScene(StartUpSceneName);
}
