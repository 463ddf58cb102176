// The monkey troop of the monkey buff, under the leader: the troop's own animator brings
// it in and out, one animator per monkey makes it land and run. The queue's monkey messages
// show all the monkeys but one, start the run-in, send them off and hide them again; the
// troop's clip calls MonkeyLand.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "frame/observers/MonoBehaviorObserver.h"

#include <vector>

class MonkeyBuffAnimatorController final : public MonoBehaviorObserver {
public:
    void Start() override;
    // Every monkey lands and runs.
    void MonkeyLand();
    void HideMonkeys();
    // 1: one monkey among the first three; 2: every monkey but one among the first three;
    // any other number: every monkey.
    void ShowMonkeys(int n);

    const std::vector<engine::Handle<engine::GameObject>>& Monkeys() const { return m_monkeyArray; }

private:
    void OnMonkeyBuffStartAnimatorStart();
    void OnMonkeyBuffEndAnimatorStart();
    void OnMonkeyBuffEndAnimatorFinish();
    void SetMonkeysState(int state);
    // A random index among the first three monkeys (fewer when the troop is smaller).
    int PickAmongFirstThree() const;

    engine::Handle<engine::Transform> m_transform;
    engine::Handle<engine::Animator> m_animator;
    std::vector<engine::Handle<engine::GameObject>> m_monkeyArray;
    std::vector<engine::Handle<engine::Animator>> m_animatorArray;
};
