/*
 * Drives the screen layers from start-up to per-frame ticking. Load comes first, then
 * FirstInitStart, FirstInitUi until it returns true, and FirstInitEnd, which hides the layers,
 * shows the splash and enables ticking. Slots are indexed by layer type, while the build follows
 * the order of the configuration. A language refresh sets the flag in UiStateManager, tells the
 * event's listeners, then the label list, and a routine clears the flag at the end of the frame.
 */
#include "ui/UiManager.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "frame/ClassFactory.h"
#include "frame/context/GameContext.h"
#include "ui/LoadingUiLayer.h"
#include "ui/MainUiLayer.h"
#include "ui/UiLabelList.h"
#include "ui/UiStateManager.h"

#include <stdexcept>
#include <string>

namespace {

constexpr const char* UiCameraTag = "UICamera";

// Turns a type into an array index; UiLayerTypeCount, the default of an unfilled entry, is refused
// too.
int SlotOf(UiLayerType type) {
    const int slot = static_cast<int>(type);
    if (slot < 0 || slot >= UiManager::LayerCount) {
        throw std::out_of_range("no screen layer slot " + std::to_string(slot));
    }
    return slot;
}

} // namespace

UiManager::UiManager() {
    // UpdateLanguage starts the routine by this name, so the two strings must match.
    RegisterRoutine("EndLanguageChange", [this] { return EndLanguageChange(); });
}

void UiManager::Load(const engine::FieldReader& fields) {
    m_configSource = fields.Context() + ".Config";
    Config.Load(fields.Child("Config"));
}

void UiManager::FirstInitStart() {
    for (std::unique_ptr<UiLayer>& layer : m_layerList) {
        layer.reset();
    }
    m_initStep = 0;
}

// Each call builds at most one entry, and the call that builds the last still returns false: 20
// entries take 21 calls.
bool UiManager::FirstInitUi() {
    if (m_initStep >= static_cast<int>(Config.LayerList.size())) {
        return true;
    }
    // A copy, so that the source and the root are filled in for the layer without changing Config.
    UiLayerConfig config = Config.LayerList[static_cast<std::size_t>(m_initStep)];
    config.Source = m_configSource + ".LayerList[" + std::to_string(m_initStep) + "]";
    if (engine::GameObject* root = GetGameObject()->FindChild(config.LayerPath)) {
        config.LayerTransform = &root->GetTransform();
    } else {
        throw engine::ContentError(m_configSource + ": LayerList[" + std::to_string(m_initStep) +
                                   "].LayerTransform names '" + config.LayerPath +
                                   "', which is not below the screen manager's object");
    }
    m_layerList[static_cast<std::size_t>(SlotOf(config.Type))] = ClassFactory::CreateUiLayer(config);
    ++m_initStep;
    return false;
}

void UiManager::FirstInitEnd() {
    Init();
    engine::GameObject* camera = GetGameObject()->GetWorld().FindWithTag(UiCameraTag);
    UICamera = camera ? &camera->GetTransform() : nullptr;
    m_isFocus = true;
    m_isInit = true;
    // A second refresh after the one in Init: it reaches any label that showing the splash
    // registered while m_isInit was still false.
    UpdateLanguage();
}

void UiManager::FirstInit() {
    FirstInitStart();
    while (!FirstInitUi()) {
    }
    FirstInitEnd();
}

void UiManager::Init() {
    for (const std::unique_ptr<UiLayer>& layer : m_layerList) {
        if (layer) {
            layer->Hide();
        }
    }
    UpdateLanguage();
    ShowLayer(UiLayerType::AppLoadingLayer);
}

// The dim background follows only a layer that is still shown after its Show: a
// screen may hide itself again at once (the relive offer skipping itself), and would
// otherwise leave the background on.
void UiManager::ShowLayer(UiLayerType type) {
    UiLayer* layer = GetLayer(type);
    layer->Show();
    if (layer->IsPopLayer() && layer->IsShow()) {
        GetLayer(UiLayerType::PopBgLayer)->Show();
    }
}

void UiManager::HideLayer(UiLayerType type) {
    UiLayer* layer = GetLayer(type);
    layer->Hide();
    if (layer->IsPopLayer()) {
        GetLayer(UiLayerType::PopBgLayer)->Hide();
    }
}

UiLayer* UiManager::GetLayer(UiLayerType type) const {
    UiLayer* layer = m_layerList[static_cast<std::size_t>(SlotOf(type))].get();
    if (!layer) {
        throw std::logic_error("screen layer " + std::to_string(static_cast<int>(type)) + " is not built");
    }
    return layer;
}

// Null when the slot is empty or holds another kind of layer, so callers must check; MainUi throws
// instead.
LoadingUiLayer* UiManager::GameLoading() const {
    return dynamic_cast<LoadingUiLayer*>(m_layerList[static_cast<int>(UiLayerType::LoadingLayer)].get());
}

// Records' texts first, so that the labels rebuild with the new language's values; the
// flag stays set until the end of this frame.
MainUiLayer& UiManager::MainUi() const {
    auto* layer = dynamic_cast<MainUiLayer*>(GetLayer(UiLayerType::MainLayer));
    if (!layer) {
        throw std::logic_error("screen layer 2 is not the main hub screen");
    }
    return *layer;
}

void UiManager::SelectTheme(int themeId) const {
    MainUi().SelectThemeId(themeId);
}

void UiManager::SelectCharacter(int characterId) const {
    MainUi().SelectCharacterId(characterId);
}

void UiManager::UpdateLanguage() {
    // The flag is set before listeners and labels run, so that they can tell a refresh is under
    // way.
    GameContext::Current().Get<UiStateManager>().ChangeLanguageStart();
    OnLanguageChange.Raise(nullptr, nullptr);
    UiLabelList::Current().UpdateLanguage();
    StartRoutine("EndLanguageChange");
}

void UiManager::AddLabel(UiLabel& label) {
    UiLabelList::Current().AddLabel(label);
}

engine::Routine UiManager::EndLanguageChange() {
    co_await engine::WaitForEndOfFrame{};
    GameContext::Current().Get<UiStateManager>().ChangeLanguageEnd();
}

void UiManager::OnChangeScene() {
    const EventHandler handler = EventHandler::Of<&UiManager::UpdateLanguage>(this);
    // A scene switch clears the bus, so the handler is added again; removing it first prevents a
    // double refresh if it is still there.
    RemoveEventHandler(MessageType::ChangeLanguage, handler);
    AddEventHandler(MessageType::ChangeLanguage, handler);
}

void UiManager::RaiseHideLayerObj(UiLayerType type) {
    // One argument object serves every raise, so a handler must not keep the pointer; it is
    // recycled only after the last handler returns.
    m_hideLayerObjArgs.Init(type);
    OnHideLayerObj.Raise(this, &m_hideLayerObjArgs);
    m_hideLayerObjArgs.Recycle();
}

void UiManager::Update() {
    // No layer ticks before FirstInitEnd or while the application is out of focus.
    if (!m_isInit || !m_isFocus) {
        return;
    }
    for (const std::unique_ptr<UiLayer>& layer : m_layerList) {
        if (layer) {
            layer->Update();
        }
    }
}
