// The second unlock condition of a locked island in its preview: the island to build first,
// the first island of the rank below (slot 0 of "Label", its name; rank 0 islands name a
// rank 0 island too), and a tick ("Tick") once that island is unlocked. The preview panel
// updates it when it shows another island; a language change stores the name again.
#pragma once

#include "engine/core/Handle.h"
#include "ui/LanguageChangeListener.h"

namespace engine {
class GameObject;
class PartScope;
} // namespace engine
class AutoCreateDynamicLabel;

class ThemeUnlockCondition2Label final : public LanguageChangeListener {
public:
    // The tick hidden.
    explicit ThemeUnlockCondition2Label(const engine::PartScope& line);

    void Update(int themeId);

private:
    void OnLanguageChange() override;
    void StoreName();

    engine::Handle<AutoCreateDynamicLabel> m_conditionLabel;
    engine::Handle<engine::GameObject> m_conditionStateObj;
    int m_needUnlockRank = -1;
    bool m_reachGoal = false;
};
