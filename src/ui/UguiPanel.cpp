/*
 * Switches a panel's object on and off behind a shown flag. Init must come first, because Show and
 * Hide use the object pointer it stores.
 */
#include "ui/UguiPanel.h"

#include "engine/core/GameObject.h"

void UguiPanel::Init() {
    m_baseObject = GetGameObject();
    m_rTransform = GetTransform();
    m_show = false;
    m_baseObject->SetActive(false);
}

void UguiPanel::Show() {
    if (m_show) {
        return;
    }
    m_show = true;
    m_baseObject->SetActive(true);
}

void UguiPanel::Hide() {
    if (!m_show) {
        return;
    }
    m_show = false;
    m_baseObject->SetActive(false);
}
