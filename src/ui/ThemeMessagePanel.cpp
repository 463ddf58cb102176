/*
 * Turns the scroll position into the selected island. While shown, Update maps the scroll view's
 * current order to an island id through ThemeData, stores it in GameData's SelectThemeId and
 * passes it to the labels and marks. Show and SelectTheme go the other way, from an id through
 * OrderOf to a scroll target. Row order and island id are separate numberings, so neither may be
 * used in place of the other.
 */
#include "ui/ThemeMessagePanel.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/ThemeData.h"
#include "engine/anim/Tweener.h"
#include "engine/assets/ContentError.h"
#include "engine/widgets/PartBinder.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

namespace {

constexpr const char* ScrollPath = "ThemeSelectScroll";
constexpr const char* GridPath = "ThemeSelectScroll/Grid";

// A missing list is a fault the binder reports; the scroll view needs one to exist.
engine::Transform* ScrollOf(const engine::PartScope& panel) {
    // The scroll view is built from this pointer in the initializer list, so a missing part has to
    // end construction here.
    engine::Transform* scroll = panel.Require<engine::Transform>(ScrollPath);
    if (!scroll) {
        throw engine::ContentError(std::string("the island list has no ") + ScrollPath);
    }
    return scroll;
}

} // namespace

using buttonparts::SetShown;

ThemeMessagePanel::ThemeMessagePanel(const engine::PartScope& panel)
    : m_tweener(panel.Require<engine::Tweener>("")),
      m_selectThemeNameLabel(panel.Require<AutoCreateDynamicLabel>("ThemeNameLabel")),
      m_themeStateLabel(panel.At("ThemeStateLabel")),
      m_themeLockLabel(panel.Require<AutoCreateDynamicLabel>("ThemeLockLabel")),
      m_selectScrollView(ScrollOf(panel)), m_scrollViewGrid(panel.Require<engine::Transform>(GridPath)) {
    // Row i is stored as item i, which lets the mark updates use an island id directly as an
    // index.
    for (const engine::PartScope& item : panel.Rows(GridPath, static_cast<int>(ThemeData::IslandCount))) {
        m_items.push_back({item.Require<engine::GameObject>("SelectedSprite"),
                           item.Require<engine::GameObject>("LockedSprite")});
    }
    m_selectScrollView.Reset();
}

// An id that is no island (the party) centres the first item.
int ThemeMessagePanel::OrderOf(int themeId) {
    if (themeId < 0 || themeId >= static_cast<int>(ThemeData::IslandCount)) {
        return 0;
    }
    return DataManager::Instance()->GetThemeData()->GetThemeElementData(themeId).UIOrder;
}

void ThemeMessagePanel::Update() {
    if (!m_show) {
        return;
    }
    const ThemeData& themes = *DataManager::Instance()->GetThemeData();
    const int themeId = static_cast<int>(themes.GetOrderTheme(m_selectScrollView.GetCurTargetOrder()));
    // Written on every shown update, so an id stored elsewhere lasts only if the list is scrolled
    // to that island as well.
    DataManager::Instance()->GetGameData()->SelectThemeId = themeId;
    m_selectThemeNameLabel.Update(themeId);
    m_themeStateLabel.Update(themeId);
    m_themeLockLabel.Update(themeId);
    UpdateThemeSelectedState(themeId);
    // An island unlocked from the list loses its lock mark at once.
    UpdateThemeState();
}

void ThemeMessagePanel::UpdateThemeSelectedState(int themeId) {
    if (themeId == m_showThemeId) {
        return;
    }
    m_showThemeId = themeId;
    // Compares by island id, not by row order: for island 3, item 3 gets the mark wherever it
    // stands in the row, and the others lose it.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        SetShown(m_items[i].Selected, static_cast<int>(i) == themeId);
    }
}

void ThemeMessagePanel::UpdateThemeState() {
    const ThemeData& themes = *DataManager::Instance()->GetThemeData();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // Asked with false, the check answers whether the island is still locked, so its result
        // drives the lock mark without being inverted.
        SetShown(m_items[i].Locked, themes.CheckUnlockCondition(static_cast<ThemeType>(i), false));
    }
}

void ThemeMessagePanel::Show() {
    // Comes before the shown test so that a call on an open list still refreshes the lock marks.
    UpdateThemeState();
    if (m_show) {
        return;
    }
    m_show = true;
    if (engine::Tweener* tween = m_tweener.Get()) {
        tween->PlayForward();
        tween->ResetToBeginning();
    }
    // Forgetting the marked island makes the next Update set the selected marks again, even if the
    // same island is centred.
    m_showThemeId = -1;
    m_selectScrollView.Reset();
    m_selectScrollView.Goto(OrderOf(DataManager::Instance()->GetGameData()->SelectThemeId));
}

void ThemeMessagePanel::Hide() {
    if (!m_show) {
        return;
    }
    m_show = false;
    if (engine::Tweener* tween = m_tweener.Get()) {
        tween->PlayReverse();
    }
}

void ThemeMessagePanel::SelectTheme(int themeId) {
    // Scrolls as well as stores, because the next shown Update replaces SelectThemeId with the
    // island the list reports. For an id that is no island the list goes to order 0, while the id
    // is stored as given.
    m_selectScrollView.Goto(OrderOf(themeId));
    DataManager::Instance()->GetGameData()->SelectThemeId = themeId;
}
