// How many animals of an unlocked island are still to be found ("ToFind", child 0, the
// number in slot 0), or that all are found ("AllFound", child 1); nothing for a locked
// island. The island list updates it every frame; it redraws only what changed.
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class PartScope;
} // namespace engine
class AutoCreateDynamicLabel;

class ThemeStateLabel {
public:
    // Hidden, with 0 in the slot and the all-found line on.
    explicit ThemeStateLabel(const engine::PartScope& label);

    void Update(int themeId);

private:
    engine::Handle<engine::GameObject> m_baseObject;
    engine::Handle<engine::GameObject> m_notAllUnLockLabel;
    engine::Handle<engine::GameObject> m_allUnlokLabel;
    engine::Handle<AutoCreateDynamicLabel> m_dynamicLabel;
    int m_showNumber = 0;
    bool m_show = false;
};
