/*
 * Binds the reward label and the character panel once, then fills both from the balance config
 * when the layer is shown. Nothing is cached here, so each show uses the character and coins the
 * config holds at that moment.
 */
#include "ui/FirstScoreUiLayer.h"

#include "data/DataBalance.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

FirstScoreUiLayer::FirstScoreUiLayer(const UiLayerConfig& config) : TweenedUiLayer(config) {
    const engine::PartBinder parts = BindParts();
    m_achieveLabel = buttonparts::DynamicLabel(parts, "Reward");
    m_saveCharacterPanel = std::make_unique<ScoreNewCharacterPanelElement>(parts.At("Character"));
    parts.Check();
}

FirstScoreUiLayer::~FirstScoreUiLayer() = default;

void FirstScoreUiLayer::OnShow() {
    const BalanceConfig& balance = DataBalance::Instance()->Config;
    m_saveCharacterPanel->Update(balance.FirstFindCharacter);
    buttonparts::ShowValue(m_achieveLabel, balance.FinishTutorialAchieve);
}
