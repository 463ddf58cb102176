// The island unlock button of the hub screen: the unlock icon ("Icon") and the price
// (slot 0 of the dynamic label "Price"). Pressable while the coins cover the price, the popularity
// level reaches the island's need and the island's rank is open.
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class PartScope;
class Sprite;
} // namespace engine
class AutoCreateDynamicLabel;

class ThemeUnlockButton {
public:
    // Shown and enabled.
    explicit ThemeUnlockButton(const engine::PartScope& button);
    // Nothing for a negative island or while hidden.
    void Update(int themeId);
    void Show();
    void Hide();
    bool IsEnabled() const { return m_unlockButtonEnable; }
    bool IsShow() const { return m_show; }

private:
    engine::Handle<engine::GameObject> m_baseObject;
    engine::Handle<engine::Button> m_button;
    engine::Handle<engine::Sprite> m_unlockIcon;
    engine::Handle<AutoCreateDynamicLabel> m_unlockPriceLabel;
    int m_lastPrice = 0;
    bool m_unlockButtonEnable = true;
    bool m_show = true;
};
