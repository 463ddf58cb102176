/*
 * Builds the rows in island order and ticks them all.
 */
#include "ui/VendingScrollView.h"

#include "engine/widgets/Grid.h"
#include "engine/widgets/PartBinder.h"

VendingScrollView::VendingScrollView(const engine::PartScope& scrollView) {
    engine::Grid* grid = scrollView.Require<engine::Grid>("Grid");
    int themeId = 0;
    for (const engine::PartScope& row : scrollView.Rows("Grid", RowCount)) {
        m_showItemArray.push_back(
            std::make_unique<VendingScrollViewItem>(row, grid, static_cast<ThemeType>(themeId)));
        // Counts along with the rows, so the first gets island 0.
        ++themeId;
    }
}

void VendingScrollView::Update() {
    // Hidden rows are ticked too, since a row shows itself from its own Update once unlocked.
    for (const std::unique_ptr<VendingScrollViewItem>& item : m_showItemArray) {
        item->Update();
    }
}
