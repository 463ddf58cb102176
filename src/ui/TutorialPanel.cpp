#include "ui/TutorialPanel.h"

#include "engine/core/GameObject.h"
#include "services/LocalizationManager.h"
#include "ui/AutoCreateDynamicLabel.h"

#include <stdexcept>

TutorialPanel::TutorialPanel(engine::GameObject* pointer) {
    engine::Transform& root = pointer->GetTransform();
    if (root.ChildCount() < 2) {
        throw std::invalid_argument("TutorialPanel: " + pointer->Name() + " needs the hand and the message");
    }
    m_animatorTransform = root.GetChild(0);
    engine::GameObject* message = root.GetChild(1)->GetGameObject();
    m_messageLabelObj = message;
    auto* creator = message->GetComponent<AutoCreateDynamicLabel>();
    if (!creator) {
        throw std::invalid_argument("TutorialPanel: the message of " + pointer->Name() +
                                    " has no AutoCreateDynamicLabel");
    }
    m_messageLabel = &creator->AutoCreateUiLabel();
    m_animatorTransform->SetLocalPosition(ParkedPosition);
    message->SetActive(false);
}

void TutorialPanel::Show(int index) {
    if (!m_show) {
        m_show = true;
        m_messageLabelObj->SetActive(true);
    }
    m_messageLabel->UpdateDynamicLabel(
        0, LocalizationManager::Instance()->CurTextBank().GetTutorialMessage(index));
    m_messageLabel->Update();
}

void TutorialPanel::Update(const glm::vec3& position) {
    if (m_show) {
        m_animatorTransform->SetLocalPosition(position);
    }
}

void TutorialPanel::UpdateGlobal(const glm::vec3& position) {
    if (m_show) {
        m_animatorTransform->SetPosition(position);
    }
}

void TutorialPanel::Hide() {
    if (!m_show) {
        return;
    }
    m_show = false;
    m_animatorTransform->SetLocalPosition(ParkedPosition);
    m_messageLabelObj->SetActive(false);
}
