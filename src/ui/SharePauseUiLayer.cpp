#include "ui/SharePauseUiLayer.h"

#include "data/DataBalance.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "frame/context/GameContext.h"
#include "services/LocalizationManager.h"
#include "services/ShareManager.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"
#include "ui/RunScreenView.h"
#include "ui/UiDynamicLabel.h"

#include <stdexcept>
#include <string>

namespace {

UiDynamicLabel& LabelOf(const engine::GameObject* object, const char* what, const std::string& layerPath) {
    auto* creator = object ? object->GetComponent<AutoCreateDynamicLabel>() : nullptr;
    if (!creator) {
        throw std::invalid_argument(std::string("SharePauseUiLayer: ") + layerPath + " has no " + what);
    }
    return creator->AutoCreateUiLabel();
}

template <class Value>
void ShowValue(UiDynamicLabel& label, const Value& value) {
    label.UpdateDynamicLabel(0, value);
    label.Update();
}

} // namespace

SharePauseUiLayer::SharePauseUiLayer(const UiLayerConfig& config) : UiLayer(config) {
    const engine::GameObject* root = GetGameObject();
    for (const auto& component : root->Components()) {
        if (auto* tween = dynamic_cast<engine::Tweener*>(component.get())) {
            m_tweenArray.emplace_back(tween);
        }
    }
    const engine::GameObject* poster = buttonparts::ChildOf(root, 0);
    m_characterNameLabel = &LabelOf(buttonparts::ChildOf(poster, 2), "name label", config.LayerPath);
    m_characterDesLabel = &LabelOf(buttonparts::ChildOf(poster, 3), "description label", config.LayerPath);
    m_shareAchieveLabel = &LabelOf(buttonparts::ChildOf(buttonparts::ChildOf(poster, 11), 1),
                                   "share reward label", config.LayerPath);
    auto* picture = poster->GetComponent<engine::Sprite>();
    const engine::GameObject* iconObject = buttonparts::ChildOf(poster, 5);
    auto* icon = iconObject ? iconObject->GetComponent<engine::Sprite>() : nullptr;
    if (!picture || !picture->GetAtlas() || !icon) {
        throw std::invalid_argument("SharePauseUiLayer: " + config.LayerPath +
                                    " needs the poster sprite (child 0) and its head icon (child 5)");
    }
    m_texture = std::make_unique<UiPosterTexture>(picture->GetAtlas(), icon);
    ShareManager::SetCharacterTexture(
        [poster = m_texture.get()](int typeId) { poster->ReplaceTexture(typeId); });
}

SharePauseUiLayer::~SharePauseUiLayer() {
    if (GameContext::HasCurrent()) {
        ShareManager::SetCharacterTexture(nullptr);
    }
}

void SharePauseUiLayer::Show() {
    if (m_show) {
        return;
    }
    m_show = true;
    GetGameObject()->SetActive(true);
    PlayTweens(true);
    const int id = RunScreenView::Current().LastNewCharacterId;
    engine::Log::Info("-StateManager.Instance.RunState.Game.LastNewCharacterId = " + std::to_string(id));
    const LocalizationDataElement& bank = LocalizationManager::Instance()->CurTextBank();
    ShowValue(*m_characterNameLabel, std::string_view(bank.GetCharacterName(id)));
    ShowValue(*m_characterDesLabel, std::string_view(bank.GetCharacterDescribe(id)));
    ShowValue(*m_shareAchieveLabel, DataBalance::Instance()->Config.ShareCharacterAchieve);
}

void SharePauseUiLayer::Hide() {
    if (!m_show) {
        return;
    }
    m_show = false;
    PlayTweens(false);
    if (m_tweenArray.empty()) {
        GetGameObject()->SetActive(false);
    }
}

void SharePauseUiLayer::PlayTweens(bool forward) {
    for (const engine::Handle<engine::Tweener>& tween : m_tweenArray) {
        if (engine::Tweener* playing = tween.Get()) {
            playing->Play(forward);
        }
    }
}
