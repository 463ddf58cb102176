// The coin's trigger: the leader's capsule eats it for one coin in the run and in the
// balance, and the coin drops out of sight until the pool hands it out again.
#pragma once

#include "course/item/PickUpCollider.h"

class CoinCollider final : public PickUpCollider {
public:
    static constexpr int CoinValue = 1;

    void OnTriggerEnter(engine::Collider* other) override;
};
