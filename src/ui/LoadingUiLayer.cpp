#include "ui/LoadingUiLayer.h"

#include "services/LocalizationManager.h"

LoadingUiLayer::LoadingUiLayer(const UiLayerConfig& config) : ToggledUiLayer(config) {
    const engine::PartBinder parts = BindParts();
    engine::Label* label = parts.Require<engine::Label>("TipText");
    parts.Check();
    m_tipLabel = std::make_unique<TipLabel>(label);
    WarmTips();
}

LoadingUiLayer::~LoadingUiLayer() = default;

void LoadingUiLayer::WarmTips() {
    engine::Label& label = m_tipLabel->GetLabel();
    const LocalizationDataElement& bank = LocalizationManager::Instance()->CurTextBank();
    for (int id = 0; id < TipLabel::TipCount; ++id) {
        label.SetText(bank.GetTipText(id));
        label.LineCount();
    }
    label.SetText("");
}

void LoadingUiLayer::Show() {
    if (m_show) {
        return;
    }
    ToggledUiLayer::Show();
    m_tipLabel->FirstShow();
}

void LoadingUiLayer::Update() {
    if (m_show) {
        m_tipLabel->Update();
    }
}
