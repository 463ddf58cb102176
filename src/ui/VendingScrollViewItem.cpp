/*
 * Keeps one island's row in step with its level: the level label first, then the row's visibility,
 * then the rest of the machine.
 */
#include "ui/VendingScrollViewItem.h"

#include "data/DataManager.h"
#include "data/ThemeData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/PartBinder.h"
#include "ui/ButtonParts.h"
#include "ui/UiButtonEvent.h"

namespace {

// A row at level 0 is hidden and needs no level text; level 1 differs from this and is written.
constexpr int LevelShownFirst = 0;

} // namespace

VendingScrollViewItem::VendingScrollViewItem(const engine::PartScope& row, engine::Grid* grid,
                                             ThemeType themeId)
    : m_baseObject(row.Require<engine::GameObject>("")), m_superGrid(grid), m_themeId(themeId),
      m_machine(row, "QThemeLevelUpButton", LevelShownFirst) {
    for (const char* button : {"QThemeLevelUpButton", "QCollectThemeStoreButton"}) {
        if (UiButtonEvent* event = row.Require<UiButtonEvent>(button)) {
            event->StateArgs = static_cast<int>(themeId);
        }
    }
    // Matches m_show's start value, so the first Update shows an unlocked row.
    buttonparts::SetShown(m_baseObject, false);
}

void VendingScrollViewItem::Update() {
    m_machine.UpdateLevel(m_themeId);
    const bool unlocked = DataManager::Instance()->GetThemeData()->GetThemeElementData(m_themeId).Level > 0;
    if (unlocked != m_show) {
        m_show = unlocked;
        buttonparts::SetShown(m_baseObject, unlocked);
        if (engine::Grid* grid = m_superGrid.Get()) {
            // Runs only when the visibility turned, after the row's object was switched, so the
            // grid lays out the new state.
            grid->Reposition();
        }
    }
    m_machine.UpdateMachine(m_themeId);
}
