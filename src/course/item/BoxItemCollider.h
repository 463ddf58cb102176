// The pick-up trigger of the box item: the package writes what the box holds at every
// spawn. Gold pays 200 to the coin balance; an egg keeps the next egg character waiting
// to hatch. Either way the box drops out of sight.
#pragma once

#include "course/item/BoxItemType.h"
#include "course/item/PickUpCollider.h"

class BoxItemCollider final : public PickUpCollider {
public:
    static constexpr int GoldValue = 200;

    void OnTriggerEnter(engine::Collider* other) override;

    BoxItemType Type = BoxItemType::Gold;
};
