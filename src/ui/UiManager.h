// The screen manager: builds the twenty screen layers from its configuration one per
// frame during start-up, keeps them for the life of the application, ticks them every
// frame, and shows and hides them for the scene controllers (a pop layer brings the
// shared dim background). It refreshes every registered label on ChangeLanguage, and
// owns the four direct events between the screens and their animations.
#pragma once

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "frame/bus/EventArgs.h"
#include "frame/observers/PersistentSingleton.h"
#include "ui/UiEvent.h"
#include "ui/UiLayer.h"
#include "ui/UiLayerConfig.h"

class UiLabel;

#include <array>
#include <memory>
#include <string>

namespace engine {
class FieldReader;
class Transform;
} // namespace engine
class LoadingUiLayer;
class MainUiLayer;

class UiManager final : public PersistentSingleton<UiManager> {
public:
    static constexpr int LayerCount = static_cast<int>(UiLayerType::UiLayerTypeCount);

    UiManager();
    // "Config": the layer list (UiConifg).
    void Load(const engine::FieldReader& fields);

    // Start-up: makes the layer slots empty and the build start at the first entry.
    void FirstInitStart();
    // Builds the layer of the next entry; true, building nothing, once every entry is built.
    bool FirstInitUi();
    // Hides every layer, refreshes the language, shows the splash; finds the UI camera.
    void FirstInitEnd();
    // The three start-up steps at once.
    void FirstInit();
    bool IsInit() const { return m_isInit; }

    void ShowLayer(UiLayerType type);
    void HideLayer(UiLayerType type);
    // The layer of that slot; a slot outside 0 to 19 or not built is a programming error.
    UiLayer* GetLayer(UiLayerType type) const;
    LoadingUiLayer* GameLoading() const;
    // The main hub screen; a programming error before it is built.
    MainUiLayer& MainUi() const;
    // The hub screen's island and character lists select the pick.
    void SelectTheme(int themeId) const;
    void SelectCharacter(int characterId) const;

    // Registers a label with the game's label list; after start-up it is refreshed at once.
    void AddLabel(UiLabel& label);

    // The language refresh; the handler of ChangeLanguage (102).
    void UpdateLanguage();
    // Removes, then adds UpdateLanguage as the handler of ChangeLanguage (102).
    void OnChangeScene();

    // Raises OnHideLayerObj naming the layer whose hide animation ended.
    void RaiseHideLayerObj(UiLayerType type);

    void Update() override;
    void OnApplicationFocus(bool hasFocus) override { m_isFocus = hasFocus; }

    UiConifg Config;
    // The screen camera's transform: button clicks sound under it.
    engine::Transform* UICamera = nullptr;
    // Declared before the layers, which leave them when freed.
    UiEvent OnLanguageChange;
    UiEvent OnFinishShowPartyScore;
    UiEvent OnHideLayerObj{MessageType::HideLayerObj};
    UiEvent OnPartyHideObj;

private:
    void Init();
    engine::Routine EndLanguageChange();

    std::array<std::unique_ptr<UiLayer>, LayerCount> m_layerList;
    HideLayerObjEventArgs m_hideLayerObjArgs;
    std::string m_configSource = "UiManager";
    bool m_isFocus = false;
    bool m_isInit = false;
    int m_initStep = 0;
};
