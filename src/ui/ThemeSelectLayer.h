// The island list of the main hub screen (its child "ThemeSelectLayer"), shown while the
// hub views one island: the list of the eight islands, the centred island's name, its
// animals still to find, and a preview of a locked island ("Forenotice", "Spare",
// "HatchEgg", "IslandList" in that order). The hub screen builds it.
#pragma once

#include "ui/HatchEggPanel.h"
#include "ui/ThemeForenoticePanel.h"
#include "ui/ThemeMessagePanel.h"
#include "ui/UiSubLayer.h"

namespace engine {
class PartScope;
}

class ThemeSelectLayer final : public UiSubLayer {
public:
    explicit ThemeSelectLayer(const engine::PartScope& layer);

    // While shown: the list and the egg panel tick; the preview shows while the selected
    // island is locked or not yet in sight, and follows a change of the selection.
    void Update() override;
    void Show(float delayTime) override;
    void Hide(float delayTime) override;
    // Scrolls the list to island `themeId` and selects it at once.
    void SelectTheme(int themeId);

private:
    ThemeForenoticePanel m_themeForenoticeLayer;
    HatchEggPanel m_hatchEggLayer;
    ThemeMessagePanel m_messagePanel;
    int m_showThemeId = 0;
};
