// Which of the three track items (gold box, big box, UFO) is placed or in use, where the
// last UFO was taken, and whether a big box was shown or collected in this run. The item
// packages and the item collider write it; the level layers ask it for the next item.
#pragma once

#include "frame/types/ItemType.h"
#include "run/state/RunState.h"

#include <array>

enum class BoxItemType;

class RunItemState final : public RunState {
public:
    RunItemState() { Init(); }
    void Init() override;
    void Reset() override { Init(); }

    void ShowItem(ItemType type);
    void HideItem(ItemType type);
    void UseItem(ItemType type);
    void FinishUseItem(ItemType type);
    // NoItem while any item is placed or in use; a big box only once per run and only with
    // a special-box ad ready, else a gold box.
    ItemType NextShowItemType() const;
    void GetBoxItem(BoxItemType /*type*/) {}
    bool IsShow(ItemType type) const { return m_itemShowState.at(Index(type)); }
    bool IsUse(ItemType type) const { return m_itemUseState.at(Index(type)); }
    int LastUseUfoDistance() const { return m_lastUseUfoDistance; }

    ItemType SingleItemType = ItemType::NoItem;
    bool HasShowBigBox = false;
    bool HasUseBigBox = false;

private:
    static std::size_t Index(ItemType type) { return static_cast<std::size_t>(type); }

    std::array<bool, 3> m_itemShowState{};
    std::array<bool, 3> m_itemUseState{};
    int m_lastUseUfoDistance = 0;
};
