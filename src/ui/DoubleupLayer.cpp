/*
 * Binds one dynamic label and, when the layer is shown, writes twice the mission data's total into
 * it, read afresh each time.
 */
#include "ui/DoubleupLayer.h"

#include "data/DataManager.h"
#include "data/MissionData.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

DoubleupLayer::DoubleupLayer(const UiLayerConfig& config) : TweenedUiLayer(config) {
    const engine::PartBinder parts = BindParts();
    m_achieveDescribeLabel = buttonparts::DynamicLabel(parts, "Amount");
    parts.Check();
}

void DoubleupLayer::OnShow() {
    buttonparts::ShowValue(m_achieveDescribeLabel,
                           DataManager::Instance()->GetMissionData()->GetAllScoreAchieve() * 2);
}
