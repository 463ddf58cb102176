// A part of the main hub screen that is switched on and off as a whole: the party panel
// until its own screen fills it. Showing switches the object on and plays its children's tweens from their start;
// hiding switches it off at once.
#pragma once

#include "ui/UiSubLayer.h"

class PanelSubLayer final : public UiSubLayer {
public:
    // Hidden, its object off.
    explicit PanelSubLayer(engine::Transform* layerTransform);

    void Show(float delayTime) override;
    void Hide(float delayTime) override;
};
