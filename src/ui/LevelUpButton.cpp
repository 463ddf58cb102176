#include "ui/LevelUpButton.h"

#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <string>

namespace {

engine::GameObject* ChildOf(const engine::GameObject* parent, std::size_t index) {
    if (!parent) {
        return nullptr;
    }
    const auto& children = parent->GetTransform().Children();
    return index < children.size() ? children[index]->GetGameObject() : nullptr;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

} // namespace

LevelUpButton::LevelUpButton(engine::GameObject& buttonObject)
    : m_button(buttonObject.GetComponent<engine::Button>()), m_maxLevelState(ChildOf(&buttonObject, 0)),
      m_notMaxLevelState(ChildOf(&buttonObject, 1)) {
    if (const engine::GameObject* price = ChildOf(m_notMaxLevelState.Get(), 1)) {
        m_levelUpPriceLabel = price->GetComponent<engine::Label>();
    }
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
        if (engine::Label* label = m_levelUpPriceLabel.Get()) {
            label->SetText(std::to_string(price));
        }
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
