/*
 * Connects names and numbers in data to the classes behind them. Screens go into the factory under
 * their layer type as an integer, while scene components and clip methods go into engine-wide
 * registries under strings. One call to RegisterUiClasses fills all of them, and it has to run
 * before a screen is made or a scene with these components is loaded.
 */
#include "ui/UiClasses.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/MethodRegistry.h"
#include "frame/ClassFactory.h"
#include "ui/AdCountDownPanel.h"
#include "ui/AppLoadingUiLayer.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/AutoCreateStaticLabel.h"
#include "ui/AutoOffset.h"
#include "ui/AutoScale.h"
#include "ui/BoxColliderAdaptive.h"
#include "ui/DoubleupLayer.h"
#include "ui/FirstScoreUiLayer.h"
#include "ui/FreeReliveLayer.h"
#include "ui/GameBaseUiLayer.h"
#include "ui/GameUiLayer.h"
#include "ui/LayerEventController.h"
#include "ui/LoaddingUfo.h"
#include "ui/LoadingUiLayer.h"
#include "ui/MainUiLayer.h"
#include "ui/MissionUiLayer.h"
#include "ui/OpenBoxUiLayer.h"
#include "ui/PauseUiLayer.h"
#include "ui/PopBgUiLayer.h"
#include "ui/PopularityLayerUiLayer.h"
#include "ui/QuickVendingMachineLayer.h"
#include "ui/ReliveLayer.h"
#include "ui/ScoreUiLayer.h"
#include "ui/SettingUiLayer.h"
#include "ui/SharePauseUiLayer.h"
#include "ui/StartShowMissionLayer.h"
#include "ui/SubLayerEventController.h"
#include "ui/UIEventController.h"
#include "ui/UguiButtonEvent.h"
#include "ui/UiButtonEvent.h"
#include "ui/UiLayer.h"
#include "ui/UiManager.h"

namespace {

// The strings are the contract with the scenes and clips: renaming a C++ class is harmless as long
// as its string stays, but changing a string breaks the data that uses it.
void RegisterUiComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UiManager>("UiManager");
    ComponentRegistry::Register<UiButtonEvent>("UiButtonEvent");
    // A separate entry from UiButtonEvent, since the two react to different moments of a press
    // although they load the same fields.
    ComponentRegistry::Register<UguiButtonEvent>("UguiButtonEvent");
    ComponentRegistry::Register<UIEventController>("UIEventController");
    ComponentRegistry::Register<LayerEventController>("LayerEventController");
    ComponentRegistry::Register<SubLayerEventController>("SubLayerEventController");
    // Methods are registered per class, so a new method on a component cannot be called by name
    // from a clip until it has a line like this one.
    engine::RegisterMethod<UIEventController>("FinishShowFirstLoading",
                                              &UIEventController::FinishShowFirstLoading);
    engine::RegisterMethod<UIEventController>("FinishShowPartyScore",
                                              &UIEventController::FinishShowPartyScore);
    engine::RegisterMethod<UIEventController>("HideLayerObj", &UIEventController::HideLayerObj);
    // Three controllers offer a HideLayerObj. Each needs its own registration, because the name
    // alone does not tell which class's method is meant.
    engine::RegisterMethod<LayerEventController>("HideLayerObj", &LayerEventController::HideLayerObj);
    engine::RegisterMethod<SubLayerEventController>("HideLayerObj", &SubLayerEventController::HideLayerObj);
    ComponentRegistry::Register<AdCountDownPanel>("AdCountDownPanel");
    ComponentRegistry::Register<AutoCreateDynamicLabel>("AutoCreateDynamicLabel");
    ComponentRegistry::Register<AutoCreateStaticLabel>("AutoCreateStaticLabel");
    ComponentRegistry::Register<AutoOffset>("AutoOffset");
    ComponentRegistry::Register<AutoScale>("AutoScale");
    ComponentRegistry::Register<BoxColliderAdaptive>("BoxColliderAdaptive");
    // The doubled letter is part of the registered name and has to match the scene data exactly.
    ComponentRegistry::Register<LoaddingUfo>("LoaddingUfo");
}

} // namespace

// The layer type is the key and the template argument the class to make, so a new screen needs
// both its enum value and a line here. Without the line its slot quietly gets the empty layer.
void RegisterUiClasses(ClassFactory& factory) {
    factory.UiLayers.Register<AppLoadingUiLayer>(static_cast<int>(UiLayerType::AppLoadingLayer));
    factory.UiLayers.Register<LoadingUiLayer>(static_cast<int>(UiLayerType::LoadingLayer));
    factory.UiLayers.Register<MainUiLayer>(static_cast<int>(UiLayerType::MainLayer));
    factory.UiLayers.Register<SettingUiLayer>(static_cast<int>(UiLayerType::SettingLayer));
    factory.UiLayers.Register<PopularityLayerUiLayer>(static_cast<int>(UiLayerType::PopularityLayer));
    factory.UiLayers.Register<MissionUiLayer>(static_cast<int>(UiLayerType::MissionLayer));
    factory.UiLayers.Register<PopBgUiLayer>(static_cast<int>(UiLayerType::PopBgLayer));
    factory.UiLayers.Register<GameUiLayer>(static_cast<int>(UiLayerType::GameLayer));
    factory.UiLayers.Register<PauseUiLayer>(static_cast<int>(UiLayerType::PauseLayer));
    // Class names do not follow one pattern, so pair them with the enum by these lines and not by
    // spelling.
    factory.UiLayers.Register<ReliveLayer>(static_cast<int>(UiLayerType::ReliveLayer));
    factory.UiLayers.Register<SharePauseUiLayer>(static_cast<int>(UiLayerType::SharePauseLayer));
    factory.UiLayers.Register<FreeReliveLayer>(static_cast<int>(UiLayerType::FreeReliveLayer));
    factory.UiLayers.Register<GameBaseUiLayer>(static_cast<int>(UiLayerType::GameBaseLayer));
    factory.UiLayers.Register<ScoreUiLayer>(static_cast<int>(UiLayerType::ScoreLayer));
    factory.UiLayers.Register<DoubleupLayer>(static_cast<int>(UiLayerType::DoubleupLayer));
    factory.UiLayers.Register<OpenBoxUiLayer>(static_cast<int>(UiLayerType::OpenBoxLayer));
    factory.UiLayers.Register<FirstScoreUiLayer>(static_cast<int>(UiLayerType::FirstScoreLayer));
    factory.UiLayers.Register<StartShowMissionLayer>(static_cast<int>(UiLayerType::StartShowMissionLayer));
    // The class and its layer type differ in name here: code that asks for VendingMachineLayer
    // gets a QuickVendingMachineLayer.
    factory.UiLayers.Register<QuickVendingMachineLayer>(static_cast<int>(UiLayerType::VendingMachineLayer));
    // Lets a layer type without a class of its own still yield an object, so callers can show and
    // hide it like the others.
    factory.UiLayers.RegisterFallback<EmptyUiLayer>();
    // These registries are static and do not depend on the factory, so this call could equally
    // stand first.
    RegisterUiComponents();
}
