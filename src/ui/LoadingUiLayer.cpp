/*
 * Keeps the tip box in step with the tip text on the loading screen. The constructor lays out the
 * tips before the layer is first shown; after that Show restarts the roll and Update advances it.
 * Both end in FitTipPanel, which reads the label's current text, so it must run after whatever
 * changes that text.
 */
#include "ui/LoadingUiLayer.h"

#include "engine/core/GameObject.h"
#include "services/LocalizationManager.h"

LoadingUiLayer::LoadingUiLayer(const UiLayerConfig& config) : ToggledUiLayer(config) {
    const engine::PartBinder parts = BindParts();
    engine::Label* label = parts.Require<engine::Label>("TipText");
    m_tipPanel = parts.Optional<engine::GameObject>("TipPanel");
    parts.Check();
    m_tipLabel = std::make_unique<TipLabel>(label);
    // Both calls reach the label through m_tipLabel, so they must follow its creation.
    WarmTips();
    FitTipPanel();
}

LoadingUiLayer::~LoadingUiLayer() = default;

void LoadingUiLayer::WarmTips() {
    engine::Label& label = m_tipLabel->GetLabel();
    const LocalizationDataElement& bank = LocalizationManager::Instance()->CurTextBank();
    for (int id = 0; id < TipLabel::TipCount; ++id) {
        label.SetText(bank.GetTipText(id));
        // The count is not used; the call is there for the layout work it causes.
        label.LineCount();
    }
    label.SetText("");
}

void LoadingUiLayer::Show() {
    // A repeated Show must not restart the tips of a screen that is already up.
    if (m_show) {
        return;
    }
    ToggledUiLayer::Show();
    m_tipLabel->FirstShow();
    FitTipPanel();
}

void LoadingUiLayer::Update() {
    if (m_show) {
        m_tipLabel->Update();
        FitTipPanel();
    }
}

void LoadingUiLayer::FitTipPanel() {
    const bool tip = !m_tipLabel->GetLabel().Text().empty();
    // The layout may have no box, and SetActive is called only on a real change although this runs
    // every shown frame.
    if (m_tipPanel && m_tipPanel->ActiveSelf() != tip) {
        m_tipPanel->SetActive(tip);
    }
}
