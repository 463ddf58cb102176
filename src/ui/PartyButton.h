// The party button of the hub screen's left button group: "Unlocked", its look while a
// party is due, and "Locked", its look while the next one is counted down, whose child
// "Locked/Time" shows the hours, minutes and seconds left. The left button group builds it
// and ticks it every frame.
#pragma once

#include "engine/core/Handle.h"
#include "ui/TimeCountDownLabel.h"

#include <optional>

namespace engine {
class GameObject;
class PartScope;
class Transform;
} // namespace engine

class PartyButton {
public:
    // Not ready: the waiting look shown, the ready look hidden.
    explicit PartyButton(const engine::PartScope& button);

    // Follows the party's count-down: the ready look while a party is due, else the
    // waiting look with the time left.
    void Update();
    bool IsReady() const { return m_isReady; }

private:
    engine::Handle<engine::Transform> m_transform;
    engine::Handle<engine::GameObject> m_unlockState;
    engine::Handle<engine::GameObject> m_lockState;
    std::optional<TimeCountDownLabel> m_countDownLabel;
    bool m_isReady = false;
};
