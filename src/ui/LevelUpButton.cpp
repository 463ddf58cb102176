/*
 * Keeps a level-up button's look, price label and enabled flag in line with the price and maximum
 * flag handed to Update and with the coin balance. What is shown is remembered and written only on
 * a change, but the coins are read on each call, so the button follows the balance even when the
 * arguments stay the same.
 */
#include "ui/LevelUpButton.h"

#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PartBinder.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

using buttonparts::SetShown;

LevelUpButton::LevelUpButton(const engine::PartScope& button)
    : m_button(button.Require<engine::Button>("")),
      m_maxLevelState(button.Require<engine::GameObject>("Max")),
      m_notMaxLevelState(button.Require<engine::GameObject>("Price")),
      m_levelUpPriceLabel(buttonparts::DynamicLabel(button, "Price/Cost")) {
    // Matches the members' defaults, since Update compares against those to find out what has to
    // change.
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
    // Uses the level flag and price refreshed above, so it has to come after them. At a price of
    // 50, 50 coins disable the button and 51 enable it; at the maximum level no balance does.
    const bool enable =
        !m_maxLevel && m_lastPrice < DataManager::Instance()->GetRecordData()->GlobalCoinNum();
    if (enable != m_buttonIsEnable) {
        m_buttonIsEnable = enable;
        if (engine::Button* button = m_button.Get()) {
            button->SetEnabled(enable);
        }
    }
}
