/*
 * Caches the price and the enabled state, and touches the label or the button only when one of
 * them changes. Update does nothing while hidden, so IsEnabled then keeps the answer of the last
 * shown update. Show and Hide switch the whole object and ignore repeated calls.
 */
#include "ui/ThemeUnlockButton.h"

#include "data/DataManager.h"
#include "data/PopularityData.h"
#include "data/RecordData.h"
#include "data/ThemeData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

ThemeUnlockButton::ThemeUnlockButton(const engine::PartScope& button)
    : m_baseObject(button.Object()), m_button(button.Require<engine::Button>("")),
      m_unlockIcon(button.Require<engine::Sprite>("Icon")),
      m_unlockPriceLabel(buttonparts::DynamicLabel(button, "Price")) {
    // Matches the initial m_unlockButtonEnable of true; Update calls SetEnabled only when its
    // result differs from that member. The local button hides the scope parameter of the same name
    // inside this block.
    if (engine::Button* button = m_button.Get()) {
        button->SetEnabled(true);
    }
}

void ThemeUnlockButton::Update(int themeId) {
    if (themeId < 0 || !m_show) {
        return;
    }
    const DataManager* data = DataManager::Instance();
    const ThemeData& themes = *data->GetThemeData();
    const auto theme = static_cast<ThemeType>(themeId);
    const int price = themes.GetUnlockPrice(theme);
    if (price != m_lastPrice) {
        m_lastPrice = price;
        buttonparts::ShowValue(m_unlockPriceLabel, price);
    }
    // All three conditions must hold, and both limits are inclusive: with a price of 500, 500
    // coins are enough and 499 are not. This only decides whether the button can be pressed; no
    // coins are spent here.
    const bool enable =
        data->GetRecordData()->GlobalCoinNum() >= price &&
        data->GetPopularityData()->PopularityLevel() >= themes.UnlockNeedPopularityLevel(theme) &&
        themes.CheckNextRankUnlock(theme);
    if (enable != m_unlockButtonEnable) {
        m_unlockButtonEnable = enable;
        if (engine::Button* button = m_button.Get()) {
            button->SetEnabled(enable);
        }
    }
}

void ThemeUnlockButton::Show() {
    if (m_show) {
        return;
    }
    m_show = true;
    if (engine::GameObject* object = m_baseObject.Get()) {
        object->SetActive(true);
    }
}

void ThemeUnlockButton::Hide() {
    if (!m_show) {
        return;
    }
    m_show = false;
    if (engine::GameObject* object = m_baseObject.Get()) {
        object->SetActive(false);
    }
}
