/*
 * Mirrors the stored handle type on a row of buttons by disabling the one that matches it. The
 * constructor binds the buttons and draws once; Update redraws only when the setting differs from
 * the value shown. Both read it through CurrentHandleType, and nothing here writes the setting.
 */
#include "ui/HandleSwitchComponent.h"

#include "data/DataManager.h"
#include "data/SettingData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PartBinder.h"

#include <vector>

HandleSwitchComponent::HandleSwitchComponent(const engine::PartScope& panel) {
    // The order of the rows decides which button stands for which type, because Draw compares the
    // array index with the enum's number.
    const std::vector<engine::PartScope> rows = panel.Rows("", static_cast<int>(m_handleButtonList.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        m_handleButtonList[i] = rows[i].Require<engine::Button>("");
    }
    m_showHandleType = CurrentHandleType();
    Draw();
}

void HandleSwitchComponent::Update() {
    if (const HandleType current = CurrentHandleType(); current != m_showHandleType) {
        m_showHandleType = current;
        Draw();
    }
}

// A damaged or hand-edited store may hold any number; the screen then shows the default.
HandleType HandleSwitchComponent::CurrentHandleType() {
    const HandleType stored = DataManager::Instance()->GetSettingData()->HandleType();
    const int value = static_cast<int>(stored);
    // A stored -1 fails the lower bound and reads as Middle; the stored value itself is left as it
    // is.
    return value >= 0 && value <= static_cast<int>(HandleType::High) ? stored : HandleType::Middle;
}

void HandleSwitchComponent::Draw() {
    for (std::size_t i = 0; i < m_handleButtonList.size(); ++i) {
        if (engine::Button* button = m_handleButtonList[i].Get()) {
            button->SetEnabled(static_cast<int>(i) != static_cast<int>(m_showHandleType));
        }
    }
}
