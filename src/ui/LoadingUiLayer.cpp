#include "ui/LoadingUiLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "services/LocalizationManager.h"

LoadingUiLayer::LoadingUiLayer(const UiLayerConfig& config) : ToggledUiLayer(config) {
    const engine::GameObject* object = GetGameObject();
    const engine::Transform* text =
        object && object->GetTransform().ChildCount() > 0 ? object->GetTransform().GetChild(0) : nullptr;
    engine::Label* label = text ? text->GetGameObject()->GetComponent<engine::Label>() : nullptr;
    if (!label) {
        engine::Log::Error("LoadingUiLayer: " + config.LayerPath + " has no tip text (a Label on child 0)");
        return;
    }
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
    if (m_tipLabel) {
        m_tipLabel->FirstShow();
    }
}

void LoadingUiLayer::Update() {
    if (m_show && m_tipLabel) {
        m_tipLabel->Update();
    }
}
