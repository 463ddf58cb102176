/*
 * Keeps a hand and a message in step with one shown flag. Show turns the message on and sets its
 * text but leaves the hand parked; the hand appears at the next Update or UpdateGlobal, which do
 * nothing while hidden. Hide undoes both parts.
 */
#include "ui/TutorialPanel.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"
#include "services/LocalizationManager.h"
#include "ui/AutoCreateDynamicLabel.h"

TutorialPanel::TutorialPanel(const engine::PartScope& pointer)
    : m_animatorTransform(pointer.Require<engine::Transform>("Hand")),
      m_messageLabelObj(pointer.Require<engine::GameObject>("Message")) {
    if (auto* creator = pointer.Require<AutoCreateDynamicLabel>("Message")) {
        m_messageLabel = &creator->AutoCreateUiLabel();
    }
    if (engine::Transform* hand = m_animatorTransform.Get()) {
        hand->SetLocalPosition(ParkedPosition);
    }
    if (engine::GameObject* message = m_messageLabelObj.Get()) {
        message->SetActive(false);
    }
}

// The text is rebuilt outside the hidden check, so a later tutorial step can swap the message
// without a Hide in between.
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
    // The hand is moved away rather than switched off, so its object stays active between shows.
    m_animatorTransform->SetLocalPosition(ParkedPosition);
    m_messageLabelObj->SetActive(false);
}
