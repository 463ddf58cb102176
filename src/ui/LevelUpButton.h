// A level-up button (the character detail, the vending machine): its look "Max" shows at
// the maximum level, "Price" otherwise with the price in slot 0 of the dynamic label
// "Price/Cost". The button can be pressed only below the maximum and while the coins exceed the price.
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class PartScope;
} // namespace engine
class AutoCreateDynamicLabel;

class LevelUpButton {
public:
    // The maximum-level look hidden, the other shown, the button disabled.
    explicit LevelUpButton(const engine::PartScope& button);
    void Update(int price, bool maxLevel);
    bool IsEnabled() const { return m_buttonIsEnable; }

private:
    engine::Handle<engine::Button> m_button;
    engine::Handle<engine::GameObject> m_maxLevelState;
    engine::Handle<engine::GameObject> m_notMaxLevelState;
    engine::Handle<AutoCreateDynamicLabel> m_levelUpPriceLabel;
    int m_lastPrice = 0;
    bool m_maxLevel = false;
    bool m_buttonIsEnable = false;
};
