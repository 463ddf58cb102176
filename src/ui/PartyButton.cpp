/*
 * Swaps the button between its two looks according to the time left until the next party, and
 * feeds the count-down label while waiting.
 */
#include "ui/PartyButton.h"

#include "data/DataManager.h"
#include "data/PartyData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

#include <algorithm>
#include <cstdint>

using buttonparts::SetShown;

PartyButton::PartyButton(const engine::PartScope& button)
    : m_transform(button.Require<engine::Transform>("")),
      m_unlockState(button.Require<engine::GameObject>("Unlocked")),
      m_lockState(button.Require<engine::GameObject>("Locked")) {
    // Without the time label the count-down stays empty, and Update then just swaps the looks.
    if (const AutoCreateDynamicLabel* time = button.Require<AutoCreateDynamicLabel>("Locked/Time")) {
        m_countDownLabel.emplace(time->GetGameObject());
    }
    m_isReady = false;
    SetShown(m_unlockState, false);
    SetShown(m_lockState, true);
}

void PartyButton::Update() {
    const std::int64_t left = DataManager::Instance()->GetPartyData()->GetPartyLastTime();
    // Zero or less left counts as due. The looks are switched only when this flips, which relies
    // on the constructor having set them for not ready.
    if (const bool ready = left <= 0; ready != m_isReady) {
        m_isReady = ready;
        SetShown(m_unlockState, ready);
        SetShown(m_lockState, !ready);
    }
    if (!m_isReady && m_countDownLabel) {
        m_countDownLabel->Update(std::max<std::int64_t>(left, 0));
    }
}
