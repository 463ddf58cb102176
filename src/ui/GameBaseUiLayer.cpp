/*
 * Feeds the coin label and the distance label from the record data while the layer is shown. Show
 * gives both their starting values, and Update then passes the current coins and distance on each
 * call.
 */
#include "ui/GameBaseUiLayer.h"

#include "data/DataManager.h"
#include "data/RecordData.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/UiDynamicLabel.h"

namespace {

RecordData& Records() {
    return *DataManager::Instance()->GetRecordData();
}

} // namespace

GameBaseUiLayer::GameBaseUiLayer(const UiLayerConfig& config) : ToggledUiLayer(config) {
    const engine::PartBinder parts = BindParts();
    engine::Label* coinLabel = parts.Require<engine::Label>("CoinLabel");
    auto* distanceCreator = parts.Require<AutoCreateDynamicLabel>("DistanceLabel");
    parts.Check();
    m_coinLabel = std::make_unique<AutoChangeNumberLabel>(coinLabel, CoinMaxLength);
    // Only the address of the creator's label is kept, so the creator must outlive every use of it
    // here.
    m_scoreLabel = &distanceCreator->AutoCreateUiLabel();
}

GameBaseUiLayer::~GameBaseUiLayer() = default;

void GameBaseUiLayer::Show() {
    // A repeated Show while already on must not restart the coins or put the distance back to 0.
    if (m_show) {
        return;
    }
    ToggledUiLayer::Show();
    m_coinLabel->FirstInitValue(Records().GlobalCoinNum());
    m_scoreLabel->UpdateDynamicLabel(0, 0);
    m_scoreLabel->Update();
}

void GameBaseUiLayer::Update() {
    if (!m_show) {
        return;
    }
    const RecordData& records = Records();
    m_coinLabel->Update(records.GlobalCoinNum());
    m_scoreLabel->UpdateDynamicLabel(0, records.GetIntValue(RecordDataType::CurDistance));
    m_scoreLabel->Update();
}
