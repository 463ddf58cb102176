// The vending machine panel of the main hub screen (its child "VendingMachineLayer"), shown
// while the hub looks at the selected island's machine: the machine's display on the layer's
// first child ("Machine") with the level-up ("ThemeLevelUpButton") and collect buttons. The
// hub screen builds it and shows it by the view-pair table; its children's tweens slide it.
#pragma once

#include "ui/UiSubLayer.h"
#include "ui/VendingMachineDisplay.h"

namespace engine {
class PartScope;
}

class VendingMachineLayer final : public UiSubLayer {
public:
    explicit VendingMachineLayer(const engine::PartScope& layer);

    // While shown: the selected island's machine.
    void Update() override;
    // The tweens forward, then one Update.
    void Show(float delayTime) override;
    // The tweens back.
    void Hide(float delayTime) override;

private:
    void PlayTweens(bool forward);

    VendingMachineDisplay m_machine;
};
