// The scrolled strip of the character list: one head per display position of the character
// types (the grid's children, in order), centred on the type the player looks at. The
// character list builds it and ticks it every frame while shown.
#pragma once

#include "ui/CharacterSelectScrollViewItem.h"
#include "ui/ScrollView.h"

#include <vector>

namespace engine {
class PartScope;
}

class CharacterSelectScrollView final : public ScrollView {
public:
    // `scroll` is the strip's object; each child of its child "Grid" is an item, one per
    // display position. Every item is updated once.
    explicit CharacterSelectScrollView(const engine::PartScope& scroll);

    // Item i shows the type at display position i.
    void Update();

private:
    std::vector<CharacterSelectScrollViewItem> m_showItemArray;
};
