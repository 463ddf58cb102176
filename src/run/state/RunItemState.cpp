/*
 * Tracks placed and used items in two flag arrays indexed by item type, and draws the next item
 * only when both are clear. Placing and using are separate flags, so an item that is hidden but
 * still in use keeps blocking the draw until FinishUseItem.
 */
#include "run/state/RunItemState.h"

#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "frame/types/AdPoint.h"
#include "services/AdManager.h"

namespace {

int CurDistance() {
    const RecordData* records = DataManager::Instance()->GetRecordData();
    return records ? records->GetIntValue(RecordDataType::CurDistance) : 0;
}

} // namespace

void RunItemState::Init() {
    m_itemShowState.fill(false);
    m_itemUseState.fill(false);
    m_lastUseUfoDistance = 0;
    HasShowBigBox = false;
    HasUseBigBox = false;
}

void RunItemState::ShowItem(ItemType type) {
    // A type whose value is outside 0 to 2 throws from at().
    m_itemShowState.at(Index(type)) = true;
    if (type == ItemType::BigBox) {
        // HideItem leaves this set, so it records the whole run and not the current placement.
        HasShowBigBox = true;
    }
}

void RunItemState::HideItem(ItemType type) {
    m_itemShowState.at(Index(type)) = false;
}

void RunItemState::UseItem(ItemType type) {
    m_itemUseState.at(Index(type)) = true;
    if (type == ItemType::Ufo) {
        // Stored in the units of CurDistance, since the draw receives both values side by side.
        // Before the first UFO it is 0, the start of the run.
        m_lastUseUfoDistance = CurDistance();
    }
}

void RunItemState::FinishUseItem(ItemType type) {
    m_itemUseState.at(Index(type)) = false;
}

ItemType RunItemState::NextShowItemType() const {
    for (std::size_t i = 0; i < m_itemShowState.size(); ++i) {
        if (m_itemShowState[i] || m_itemUseState[i]) {
            return ItemType::NoItem;
        }
    }
    const ItemType drawn = DataBalance::Instance()->GetRandomItemType(CurDistance(), m_lastUseUfoDistance);
    if (drawn == ItemType::BigBox) {
        // The ad is asked for only if no big box has been used. The gold box replaces a refused
        // big box, so the draw isn't lost.
        return !HasUseBigBox && AdManager::HasCacheAd(AdPoint::SpecialBox) ? ItemType::BigBox
                                                                           : ItemType::GoldBox;
    }
    return drawn;
}
