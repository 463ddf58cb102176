// The first unlock condition of a locked island in its preview: the popularity level the
// island needs (slot 0 of "Label") and a tick ("Tick") once the player's level reaches it.
// The preview panel updates it when it shows another island.
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class PartScope;
} // namespace engine
class AutoCreateDynamicLabel;

class ThemeUnlockCondition1Label {
public:
    // The tick hidden.
    explicit ThemeUnlockCondition1Label(const engine::PartScope& line);

    void Update(int themeId);

private:
    engine::Handle<AutoCreateDynamicLabel> m_conditionLabel;
    engine::Handle<engine::GameObject> m_conditionStateObj;
    int m_popularityNeedLevel = -1;
    bool m_reachGoal = false;
};
