/*
 * Switches a row of child icons on and off as one group and, while the group is shown, keeps the
 * first few of them active to match a count.
 */
#include "run/character/CharacterShield.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

CharacterShield::CharacterShield(engine::GameObject* shieldParent) : m_shieldParent(shieldParent) {
    if (!m_shieldParent) {
        return;
    }
    for (engine::Transform* child : m_shieldParent->GetTransform().Children()) {
        m_shieldList.push_back(child->GetGameObject());
    }
    m_showShieldNumber = static_cast<int>(m_shieldList.size());
    // The count is taken before hiding and equals the full row, since no icon has been switched
    // off individually yet.
    m_shieldParent->SetActive(false);
}

void CharacterShield::Show() {
    if (!m_show && m_shieldParent) {
        m_shieldParent->SetActive(true);
    }
    m_show = true;
}

void CharacterShield::Hide() {
    if (m_show && m_shieldParent) {
        m_shieldParent->SetActive(false);
    }
    m_show = false;
}

void CharacterShield::UpdateShowShieldNumber(int curShowNumber) {
    // Counts that arrive while hidden are dropped, so Show has to come first. With three icons, a
    // count of 2 leaves indices 0 and 1 active.
    if (!m_show || curShowNumber == m_showShieldNumber) {
        return;
    }
    m_showShieldNumber = curShowNumber;
    for (int i = 0; i < static_cast<int>(m_shieldList.size()); ++i) {
        m_shieldList[static_cast<std::size_t>(i)]->SetActive(i < curShowNumber);
    }
}
