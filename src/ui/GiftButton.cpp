/*
 * Shows or hides the gift button and switches it between an unlocked and a counting-down look,
 * from the ad state, the cached gift ad and the hub state. Update remembers the last shown and
 * unlocked flags and touches the objects only when one flips, while the count-down label is
 * rewritten on each tick that is shown and locked.
 */
#include "ui/GiftButton.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PartBinder.h"
#include "frame/GlobalLongConst.h"
#include "frame/context/GameContext.h"
#include "services/AdManager.h"
#include "services/AdStateManager.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

#include <cstdint>

using buttonparts::SetShown;

GiftButton::GiftButton(const engine::PartScope& button)
    : m_baseButton(button.Require<engine::Button>("")), m_baseObject(button.Object()),
      m_unlockState(button.Require<engine::GameObject>("Unlocked")),
      m_lockState(button.Require<engine::GameObject>("Locked")),
      m_timeCountDownLabel(buttonparts::DynamicLabel(button, "Locked/Time")) {
    // These calls bring the objects in line with the initial flags, hidden and unlocked; Update
    // writes only on a difference, so a mismatch here would stay on screen.
    SetShown(m_baseObject, false);
    if (engine::Button* button = m_baseButton.Get()) {
        button->SetEnabled(true);
    }
    SetShown(m_unlockState, true);
    SetShown(m_lockState, false);
}

// The count-down shows minutes and seconds below the hour: an hour or more wraps.
void GiftButton::Update(EduState hubState) {
    const AdStateManager& adState = GameContext::Current().Get<AdStateManager>();
    const bool show =
        adState.CanShowGiftButton() && AdManager::HasCacheAd(AdPoint::Gift) && hubState == EduState::Level0;
    if (show != m_show) {
        m_show = show;
        SetShown(m_baseObject, show);
    }
    // The lock state is not followed while hidden; it catches up in the same tick that shows the
    // button again.
    if (!m_show) {
        return;
    }
    const std::int64_t left = adState.GetCanGiftLastTime();
    if (const bool unlock = left <= 0; unlock != m_unlock) {
        m_unlock = unlock;
        if (engine::Button* button = m_baseButton.Get()) {
            button->SetEnabled(unlock);
        }
        SetShown(m_unlockState, unlock);
        SetShown(m_lockState, !unlock);
    }
    if (m_unlock) {
        return;
    }
    if (AutoCreateDynamicLabel* creator = m_timeCountDownLabel.Get()) {
        UiDynamicLabel& label = creator->AutoCreateUiLabel();
        // The division comes first, then the wrap: with 61 minutes and 5 seconds left, slot 0 gets
        // 61 % 60 = 1 and slot 1 gets 3665 % 60 = 5.
        label.UpdateDynamicLabel(0, static_cast<int>(left / GlobalLongConst::TimeTransParaMin % 60));
        label.UpdateDynamicLabel(1, static_cast<int>(left / GlobalLongConst::TimeTransParaSec % 60));
        label.Update();
    }
}
