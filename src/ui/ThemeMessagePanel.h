// The island list of the hub screen ("IslandList"): a scrolled row of the eight islands
// ("ThemeSelectScroll", item i is island i with its "SelectedSprite" and "LockedSprite"),
// the centred island's name ("ThemeNameLabel"), its animals still to find
// ("ThemeStateLabel") or its lock ("ThemeLockLabel"). Centring an island selects it. The
// island list screen builds and ticks it.
#pragma once

#include "engine/core/Handle.h"
#include "ui/ScrollView.h"
#include "ui/ThemeLockLabel.h"
#include "ui/ThemeNameLabel.h"
#include "ui/ThemeStateLabel.h"

#include <vector>

namespace engine {
class GameObject;
class PartScope;
class Tweener;
} // namespace engine

class ThemeMessagePanel {
public:
    // The list back at its first item.
    explicit ThemeMessagePanel(const engine::PartScope& panel);

    // While shown: the centred island becomes the selected one, the labels and the
    // selected mark follow it, and the lock marks follow the islands' levels.
    void Update();
    // The lock marks redrawn; when it was hidden it slides in and centres the selected island.
    void Show();
    void Hide();
    // Centres island `themeId` and selects it at once.
    void SelectTheme(int themeId);

private:
    void UpdateThemeSelectedState(int themeId);
    void UpdateThemeState();
    static int OrderOf(int themeId);

    struct Item {
        engine::Handle<engine::GameObject> Selected;
        engine::Handle<engine::GameObject> Locked;
    };

    engine::Handle<engine::Tweener> m_tweener;
    bool m_show = false;
    // The island whose mark shows; -1 before any and after the list slid in.
    int m_showThemeId = -1;
    ThemeNameLabel m_selectThemeNameLabel;
    ThemeStateLabel m_themeStateLabel;
    ThemeLockLabel m_themeLockLabel;
    ScrollView m_selectScrollView;
    engine::Handle<engine::Transform> m_scrollViewGrid;
    std::vector<Item> m_items;
};
