#include "ui/ThemeUnlockButton.h"

#include "data/DataManager.h"
#include "data/PopularityData.h"
#include "data/RecordData.h"
#include "data/ThemeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <string>

ThemeUnlockButton::ThemeUnlockButton(engine::GameObject& buttonObject)
    : m_baseObject(&buttonObject), m_button(buttonObject.GetComponent<engine::Button>()) {
    const auto& children = buttonObject.GetTransform().Children();
    if (!children.empty()) {
        m_unlockIcon = children[0]->GetGameObject()->GetComponent<engine::Sprite>();
    }
    if (children.size() > 1) {
        m_unlockPriceLabel = children[1]->GetGameObject()->GetComponent<engine::Label>();
    }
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
        if (engine::Label* label = m_unlockPriceLabel.Get()) {
            label->SetText(std::to_string(price));
        }
    }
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
