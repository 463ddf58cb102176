/*
 * Builds one item for each row under the grid and, on every update, asks the character data which
 * type stands at each position and hands that type and position to the item. An item's index in
 * the array is its display position, so the order of the rows decides what each one shows.
 */
#include "ui/CharacterSelectScrollView.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/PartBinder.h"

CharacterSelectScrollView::CharacterSelectScrollView(const engine::PartScope& scroll)
    : ScrollView(scroll.Require<engine::Transform>("")) {
    // Laid out at once, so that the list can centre an item before its first frame.
    if (engine::Grid* grid = scroll.Require<engine::Grid>("Grid")) {
        grid->Reposition();
    }
    const std::vector<engine::PartScope> rows = scroll.Rows("Grid", ItemCount());
    m_showItemArray.reserve(rows.size());
    for (const engine::PartScope& row : rows) {
        m_showItemArray.emplace_back(row);
    }
    Update();
}

void CharacterSelectScrollView::Update() {
    const CharacterData& characters = *DataManager::Instance()->GetCharacterData();
    for (std::size_t i = 0; i < m_showItemArray.size(); ++i) {
        const int position = static_cast<int>(i);
        m_showItemArray[i].Update(characters.GetCharacterTypeIdByRealOrderId(position), position);
    }
}
