// The coin shower of the add-gold buff: every AddCoin event of its clip pays the buff's
// factor in coins (truncated) to the run's and the player's coin counters. The leader's
// coin animation carries it; the clip plays while the buff is active.
#pragma once

#include "engine/core/Behaviour.h"

class AddCoinBuffAnimatorController final : public engine::Behaviour {
public:
    void Start() override;
    void AddCoin();

    int AddCoinNumber() const { return m_addCoinNumber; }

private:
    int m_addCoinNumber = 0;
};
