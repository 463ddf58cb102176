// The island list of the main hub screen (its child "ThemeSelectLayer"), shown while the
// hub views one island: the list of the eight islands, the centred island's name, its
// characters still to find, and a preview of a locked island. The hub screen builds it.
#pragma once

#include "ui/UiSubLayer.h"

namespace engine {
class PartScope;
}

class ThemeSelectLayer final : public UiSubLayer {
public:
    explicit ThemeSelectLayer(const engine::PartScope& layer);

    void Update() override;
    void Show(float delayTime) override;
    void Hide(float delayTime) override;
    // Scrolls the list to island `themeId` and selects it at once.
    void SelectTheme(int themeId);
};
