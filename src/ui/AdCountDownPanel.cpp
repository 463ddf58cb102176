#include "ui/AdCountDownPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "services/AdManager.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

#include <cmath>

void AdCountDownPanel::Awake() {
    engine::GameObject* screen = buttonparts::ChildOf(GetGameObject(), 0);
    m_screen = screen;
    m_secondsLabel = buttonparts::DynamicLabelOn(screen ? screen->FindChild("Seconds") : nullptr);
    if (!m_secondsLabel) {
        engine::Log::Error("AdCountDownPanel: the picture has no \"Seconds\" dynamic label; the count-down "
                           "shows no number");
    }
}

void AdCountDownPanel::LateUpdate() {
    const LocalAdClient& client = AdManager::Client();
    const int seconds = client.IsShowing() ? static_cast<int>(std::ceil(client.SecondsLeft())) : 0;
    if (seconds == m_shownSeconds) {
        return;
    }
    if (seconds > 0) {
        buttonparts::ShowValue(m_secondsLabel, seconds);
    }
    if (m_shownSeconds < 0 || (seconds > 0) != (m_shownSeconds > 0)) {
        buttonparts::SetShown(m_screen, seconds > 0);
    }
    m_shownSeconds = seconds;
}
