/*
 * Hosts the vending machine list in a pop-up layer and ticks the list only while the layer is
 * shown.
 */
#include "ui/QuickVendingMachineLayer.h"

QuickVendingMachineLayer::QuickVendingMachineLayer(const UiLayerConfig& config) : TweenedUiLayer(config) {
    const engine::PartBinder parts = BindParts();
    m_scollView = std::make_unique<VendingScrollView>(parts.At("VendingMachineScroll"));
    parts.Check();
}

QuickVendingMachineLayer::~QuickVendingMachineLayer() = default;

void QuickVendingMachineLayer::Update() {
    if (m_show) {
        m_scollView->Update();
    }
}
