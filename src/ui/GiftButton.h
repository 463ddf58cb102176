// The hub's timed gift button: shown in the whole-hub view while a gift ad is ready and
// the welfare offer is closed; "Unlocked" is the unlocked look, "Locked" the locked look
// with the minutes and seconds to the next gift on the dynamic label "Locked/Time".
#pragma once

#include "engine/core/Handle.h"
#include "frame/types/EduState.h"

namespace engine {
class Button;
class GameObject;
class PartScope;
} // namespace engine
class AutoCreateDynamicLabel;

class GiftButton {
public:
    // Hidden, enabled, the unlocked look shown.
    explicit GiftButton(const engine::PartScope& button);
    // Follows the ad state, the gift clock and the hub view `hubState` (the hub screen
    // hands in the hub's state, which this layer cannot read itself).
    void Update(EduState hubState);
    bool IsShow() const { return m_show; }
    bool IsUnlock() const { return m_unlock; }

private:
    bool m_show = false;
    bool m_unlock = true;
    engine::Handle<engine::Button> m_baseButton;
    engine::Handle<engine::GameObject> m_baseObject;
    engine::Handle<engine::GameObject> m_unlockState;
    engine::Handle<engine::GameObject> m_lockState;
    engine::Handle<AutoCreateDynamicLabel> m_timeCountDownLabel;
};
