// One row of the quick vending list: the machine of island `themeId`, with its level-up
// ("QThemeLevelUpButton") and collect ("QCollectThemeStoreButton") buttons carrying the
// island, so a press acts on that island whatever the hub has selected. The row shows only
// while its island is unlocked, and the list's grid closes up around hidden rows.
#pragma once

#include "engine/core/Handle.h"
#include "ui/VendingMachineDisplay.h"

namespace engine {
class GameObject;
class Grid;
class PartScope;
} // namespace engine

class VendingScrollViewItem {
public:
    // The row hidden, both buttons carrying the island.
    VendingScrollViewItem(const engine::PartScope& row, engine::Grid* grid, ThemeType themeId);

    void Update();

private:
    engine::Handle<engine::GameObject> m_baseObject;
    engine::Handle<engine::Grid> m_superGrid;
    ThemeType m_themeId;
    VendingMachineDisplay m_machine;
    bool m_show = false;
};
