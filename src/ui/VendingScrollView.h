// The quick vending list: a scrolled grid ("Grid", the list's child 0) of exactly eight
// rows, row i for island i. The quick vending screen builds it and ticks every row.
#pragma once

#include "ui/VendingScrollViewItem.h"

#include <memory>
#include <vector>

namespace engine {
class PartScope;
}

class VendingScrollView {
public:
    static constexpr int RowCount = static_cast<int>(ThemeType::ThemeCount);

    // A list with fewer rows is a content error of its screen.
    explicit VendingScrollView(const engine::PartScope& scrollView);

    // Every row, shown or not.
    void Update();

private:
    std::vector<std::unique_ptr<VendingScrollViewItem>> m_showItemArray;
};
