/*
 * Mirrors the local ad client's remaining time into a picture and a label, touching them only when
 * the rounded-up second changes.
 */
#include "ui/AdCountDownPanel.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"
#include "services/AdManager.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

#include <cmath>

void AdCountDownPanel::Awake() {
    const engine::PartBinder parts(GetGameObject(), "the ad count-down");
    m_screen = parts.Require<engine::GameObject>("Picture");
    m_secondsLabel = buttonparts::DynamicLabel(parts, "Picture/Seconds");
    parts.Check();
}

void AdCountDownPanel::LateUpdate() {
    const LocalAdClient& client = AdManager::Client();
    // Rounded up, 0.2 seconds left still reads 1.
    const int seconds = client.IsShowing() ? static_cast<int>(std::ceil(client.SecondsLeft())) : 0;
    if (seconds == m_shownSeconds) {
        return;
    }
    if (seconds > 0) {
        buttonparts::ShowValue(m_secondsLabel, seconds);
    }
    // A change from 5 to 4 leaves the picture alone; the initial -1 forces one switch on the first
    // frame, even when the value is 0.
    if (m_shownSeconds < 0 || (seconds > 0) != (m_shownSeconds > 0)) {
        buttonparts::SetShown(m_screen, seconds > 0);
    }
    m_shownSeconds = seconds;
}
