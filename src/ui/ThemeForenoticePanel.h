// The preview of a locked island on the island list ("Forenotice"): its picture with two of
// its animals ("Picture", drawn into its atlas), and the two conditions that unlock it
// ("Condition2", "Condition1"). The island list screen shows it for a locked island and
// updates it when the selection moves to another island.
#pragma once

#include "engine/core/Handle.h"
#include "ui/ThemeForenoticeTexture.h"
#include "ui/ThemeUnlockCondition1Label.h"
#include "ui/ThemeUnlockCondition2Label.h"

#include <memory>

namespace engine {
class PartScope;
class Tweener;
} // namespace engine

class ThemeForenoticePanel {
public:
    explicit ThemeForenoticePanel(const engine::PartScope& panel);

    // Redraws the picture and the conditions for another island; nothing for the island
    // shown, or for no island while hidden.
    void Update(int themeId);
    // The tween forward or in reverse, when the panel changes.
    void Show();
    void Hide();

private:
    engine::Handle<engine::Tweener> m_tweener;
    std::unique_ptr<ThemeForenoticeTexture> m_showThemeTexture;
    ThemeUnlockCondition1Label m_unlockConditionLabel1;
    ThemeUnlockCondition2Label m_unlockConditionLabel2;
    bool m_show = false;
    int m_themeId = -1;
};
