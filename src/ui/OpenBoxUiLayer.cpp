/*
 * Fills the box offer's two amount labels each time the layer is shown; the labels are bound once
 * at construction.
 */
#include "ui/OpenBoxUiLayer.h"

#include "data/DataBalance.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

OpenBoxUiLayer::OpenBoxUiLayer(const UiLayerConfig& config) : TweenedUiLayer(config) {
    const engine::PartBinder parts = BindParts();
    m_item1 = buttonparts::DynamicLabel(parts, "CoinItem/Amount");
    m_item2 = buttonparts::DynamicLabel(parts, "PopularityItem/Amount");
    parts.Check();
}

// Item 1 goes to the coin label and item 2 to the popularity label.
void OpenBoxUiLayer::OnShow() {
    DataBalance& balance = *DataBalance::Instance();
    buttonparts::ShowValue(m_item1, balance.GetSpecialBoxItem(1));
    buttonparts::ShowValue(m_item2, balance.GetSpecialBoxItem(2));
}
