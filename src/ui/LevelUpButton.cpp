#include "ui/LevelUpButton.h"

#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

using buttonparts::ChildOf;
using buttonparts::SetShown;

LevelUpButton::LevelUpButton(engine::GameObject& buttonObject)
    : m_button(buttonObject.GetComponent<engine::Button>()), m_maxLevelState(ChildOf(&buttonObject, 0)),
      m_notMaxLevelState(ChildOf(&buttonObject, 1)),
      m_levelUpPriceLabel(buttonparts::DynamicLabelOn(ChildOf(m_notMaxLevelState.Get(), 1))) {
    SetShown(m_maxLevelState, false);
    SetShown(m_notMaxLevelState, true);
    if (engine::Button* button = m_button.Get()) {
        button->SetEnabled(false);
    }
}

// A price equal to the coins leaves the button disabled.
void LevelUpButton::Update(int price, bool maxLevel) {
    if (maxLevel != m_maxLevel) {
        m_maxLevel = maxLevel;
        SetShown(m_maxLevelState, maxLevel);
        SetShown(m_notMaxLevelState, !maxLevel);
    }
    if (price != m_lastPrice) {
        m_lastPrice = price;
        buttonparts::ShowValue(m_levelUpPriceLabel, price);
    }
    const bool enable =
        !m_maxLevel && m_lastPrice < DataManager::Instance()->GetRecordData()->GlobalCoinNum();
    if (enable != m_buttonIsEnable) {
        m_buttonIsEnable = enable;
        if (engine::Button* button = m_button.Get()) {
            button->SetEnabled(enable);
        }
    }
}
