// The trigger on each variant of the special item. A character running into it destroys it
// (a bomb goes off); the leader's capsule collects it: the head's ability becomes ready and
// one skill element is added. Either way the whole item drops out of sight.
#pragma once

#include "course/item/PickUpCollider.h"
#include "course/item/SpecialItemType.h"

namespace engine {
class FieldReader;
}

class SpecialItemCollider final : public PickUpCollider {
public:
    // Scene field "SpecialItemType": 0 bullet, 1 bomb.
    void Load(const engine::FieldReader& fields);
    void OnTriggerEnter(engine::Collider* other) override;

    SpecialItemType Type = SpecialItemType::Bullet;

private:
    void HideItem();
};
