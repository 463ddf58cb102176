#include "ui/OpenBoxUiLayer.h"

#include "data/DataBalance.h"
#include "engine/platform/Log.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

using buttonparts::ChildOf;

OpenBoxUiLayer::OpenBoxUiLayer(const UiLayerConfig& config)
    : TweenedUiLayer(config), m_item1(buttonparts::DynamicLabelOn(ChildOf(ChildOf(GetGameObject(), 4), 0))),
      m_item2(buttonparts::DynamicLabelOn(ChildOf(ChildOf(GetGameObject(), 5), 0))) {
    if (!m_item1 || !m_item2) {
        engine::Log::Error("OpenBoxUiLayer: " + config.LayerPath + " lacks the amounts (children 4 and 5)");
    }
}

void OpenBoxUiLayer::OnShow() {
    DataBalance& balance = *DataBalance::Instance();
    buttonparts::ShowValue(m_item1, balance.GetSpecialBoxItem(1));
    buttonparts::ShowValue(m_item2, balance.GetSpecialBoxItem(2));
}
