// The meat's trigger: eaten by the leader's capsule while the run plays, it adds one skill
// element towards the head's ability and drops out of sight; its package puts it back on return.
#pragma once

#include "course/item/PickUpCollider.h"

class MeatCollider final : public PickUpCollider {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};
