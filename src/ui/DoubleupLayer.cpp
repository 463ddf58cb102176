#include "ui/DoubleupLayer.h"

#include "data/DataManager.h"
#include "data/MissionData.h"
#include "engine/platform/Log.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

DoubleupLayer::DoubleupLayer(const UiLayerConfig& config)
    : TweenedUiLayer(config),
      m_achieveDescribeLabel(buttonparts::DynamicLabelOn(buttonparts::ChildOf(GetGameObject(), 3))) {
    if (!m_achieveDescribeLabel) {
        engine::Log::Error("DoubleupLayer: " + config.LayerPath + " has no amount label (child 3)");
    }
}

void DoubleupLayer::OnShow() {
    buttonparts::ShowValue(m_achieveDescribeLabel,
                           DataManager::Instance()->GetMissionData()->GetAllScoreAchieve() * 2);
}
