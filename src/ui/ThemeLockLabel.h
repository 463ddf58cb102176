// The word "locked" under the island list's heading while the centred island is locked,
// and nothing while it is unlocked. The island list updates it every frame.
#pragma once

#include "engine/core/Handle.h"

class AutoCreateDynamicLabel;

class ThemeLockLabel {
public:
    // Holds the lock text and shows nothing.
    explicit ThemeLockLabel(AutoCreateDynamicLabel* label);

    void Update(int themeId);

private:
    engine::Handle<AutoCreateDynamicLabel> m_dynamicLabel;
    bool m_showNull = true;
};
