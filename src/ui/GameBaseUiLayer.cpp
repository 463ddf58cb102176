#include "ui/GameBaseUiLayer.h"

#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"
#include "ui/UiDynamicLabel.h"

#include <stdexcept>

namespace {

RecordData& Records() {
    return *DataManager::Instance()->GetRecordData();
}

} // namespace

GameBaseUiLayer::GameBaseUiLayer(const UiLayerConfig& config) : ToggledUiLayer(config) {
    const engine::GameObject* root = GetGameObject();
    const engine::GameObject* coin = buttonparts::ChildOf(root, 1);
    engine::Label* coinLabel = coin ? coin->GetComponent<engine::Label>() : nullptr;
    const engine::GameObject* distance = buttonparts::ChildOf(root, 2);
    auto* distanceCreator = distance ? distance->GetComponent<AutoCreateDynamicLabel>() : nullptr;
    if (!coinLabel || !distanceCreator) {
        throw std::invalid_argument("GameBaseUiLayer: " + config.LayerPath +
                                    " needs the coin label (child 1) and the distance label (child 2)");
    }
    m_coinLabel = std::make_unique<AutoChangeNumberLabel>(coinLabel, CoinMaxLength);
    m_scoreLabel = &distanceCreator->AutoCreateUiLabel();
}

GameBaseUiLayer::~GameBaseUiLayer() = default;

void GameBaseUiLayer::Show() {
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
