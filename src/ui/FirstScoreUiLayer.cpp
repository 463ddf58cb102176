#include "ui/FirstScoreUiLayer.h"

#include "data/DataBalance.h"
#include "engine/platform/Log.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

using buttonparts::ChildOf;

FirstScoreUiLayer::FirstScoreUiLayer(const UiLayerConfig& config)
    : TweenedUiLayer(config), m_achieveLabel(buttonparts::DynamicLabelOn(ChildOf(GetGameObject(), 4))) {
    engine::GameObject* character = ChildOf(GetGameObject(), 5);
    if (!character || !m_achieveLabel) {
        engine::Log::Error("FirstScoreUiLayer: " + config.LayerPath +
                           " lacks the reward (child 4) or the character (child 5)");
        return;
    }
    m_saveCharacterPanel = std::make_unique<ScoreNewCharacterPanelElement>(*character);
}

FirstScoreUiLayer::~FirstScoreUiLayer() = default;

void FirstScoreUiLayer::OnShow() {
    const BalanceConfig& balance = DataBalance::Instance()->Config;
    if (m_saveCharacterPanel) {
        m_saveCharacterPanel->Update(balance.FirstFindCharacter);
    }
    buttonparts::ShowValue(m_achieveLabel, balance.FinishTutorialAchieve);
}
