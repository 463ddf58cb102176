// The pick-up trigger of the item box: the package writes the item it shows at every spawn.
// A gold box pays 20 to the coin balance, a big box books the special box for the run's
// end, and a UFO taken while the run plays starts the theme change. Taken by the leader's
// capsule only, once per spawn.
#pragma once

#include "course/item/PickUpCollider.h"
#include "frame/types/ItemType.h"

class ItemCollider final : public PickUpCollider {
public:
    static constexpr int GoldBoxValue = 20;

    void OnTriggerEnter(engine::Collider* other) override;

    ItemType Type = ItemType::NoItem;

private:
    void UseGoldBox();
    void UseBigBox();
    void UseUfo();
    void Effect(const char* name) const;
};
