// The quick vending pop-up (layer 19): every unlocked island's vending machine in one list
// ("VendingMachineScroll"), each to level up or collect from, and the close button. The hub
// controller shows and hides it.
#pragma once

#include "ui/TweenedUiLayer.h"
#include "ui/VendingScrollView.h"

#include <memory>

class QuickVendingMachineLayer final : public TweenedUiLayer {
public:
    explicit QuickVendingMachineLayer(const UiLayerConfig& config);
    ~QuickVendingMachineLayer() override;

    // While shown, the rows follow the islands.
    void Update() override;

private:
    std::unique_ptr<VendingScrollView> m_scollView;
};
