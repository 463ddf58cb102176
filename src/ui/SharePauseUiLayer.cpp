/*
 * Shows the name, description and share reward for the last caught character, and lends its poster
 * to the share service for redrawing. Show activates the root, plays its tweens forward and then
 * fills the labels; Hide plays the same tweens back. The service holds a callback into the poster,
 * so the layer registers it at construction and withdraws it at destruction.
 */
#include "ui/SharePauseUiLayer.h"

#include "data/DataBalance.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "frame/context/GameContext.h"
#include "services/LocalizationManager.h"
#include "services/ShareManager.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/RunScreenView.h"
#include "ui/UiDynamicLabel.h"

#include <string>
#include <string_view>

namespace {

// The label of the part at `path`, its wrapper made; null when the part is not there.
UiDynamicLabel* LabelOf(const engine::PartScope& parts, std::string_view path) {
    AutoCreateDynamicLabel* creator = parts.Require<AutoCreateDynamicLabel>(path);
    return creator ? &creator->AutoCreateUiLabel() : nullptr;
}

template <class Value>
void ShowValue(UiDynamicLabel& label, const Value& value) {
    label.UpdateDynamicLabel(0, value);
    label.Update();
}

} // namespace

SharePauseUiLayer::SharePauseUiLayer(const UiLayerConfig& config) : UiLayer(config) {
    const engine::PartBinder parts = BindParts();
    m_characterNameLabel = LabelOf(parts, "Poster/NameLabel");
    m_characterDesLabel = LabelOf(parts, "Poster/DescribeLabel");
    m_shareAchieveLabel = LabelOf(parts, "Poster/ShareReward/RewardLabel");
    auto* picture = parts.Require<engine::Sprite>("Poster");
    auto* icon = parts.Require<engine::Sprite>("Poster/Icon");
    if (picture && !picture->GetAtlas()) {
        parts.Fault("Poster", "has a sprite without an atlas");
    }
    // The null tests above let the faults be gathered before this check; the poster and the labels
    // are used without such tests afterwards, so construction must not go on with a part missing.
    parts.Check();
    // Takes the tweens among the root's own components; those on its children are not played by
    // this layer.
    for (const auto& component : GetGameObject()->Components()) {
        if (auto* tween = dynamic_cast<engine::Tweener*>(component.get())) {
            m_tweenArray.emplace_back(tween);
        }
    }
    m_texture = std::make_unique<UiPosterTexture>(picture->GetAtlas(), icon);
    ShareManager::SetCharacterTexture(
        [poster = m_texture.get()](int typeId) { poster->ReplaceTexture(typeId); });
}

SharePauseUiLayer::~SharePauseUiLayer() {
    // The callback holds a raw pointer to the poster, so it is withdrawn in this body, before the
    // members and the poster with them are destroyed. With no current game context the withdrawal
    // is skipped.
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
    // With tweens the root stays active here, since switching it off now would cut their way back
    // short. Without any there is nothing to wait for, so it goes off at once.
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
