// The head character's ability: which kind (collected skill or shooting) and whether it
// is being collected, ready or running. The queue, the input and the ability panel use it.
#pragma once

#include "run/state/RunLevelState.h"
#include "run/state/RunState.h"

enum class AbilityCollectState { Collect, Ready, Keep };

class RunAbilityState final : public RunState {
public:
    RunAbilityState() {
        Init();
        RockActivity = false;
    }
    void Init() override { CurAbilityCollectState = AbilityCollectState::Collect; }
    void Reset() override { Init(); }

    // Every frame from the run-state synchronisation: a new kind starts collecting again;
    // enough collected skill elements make the collected-skill ability ready.
    void UpdateAbilityType(RunLevelStateType newType);
    void ReadyAbility() { CurAbilityCollectState = AbilityCollectState::Ready; }
    void ReleaseAbility();
    void EndAbility();
    void BreakAbility() { Reset(); }

    RunLevelStateType AbilityType = RunLevelStateType::Normal;
    bool RockActivity = false;
    AbilityCollectState CurAbilityCollectState = AbilityCollectState::Collect;
};
