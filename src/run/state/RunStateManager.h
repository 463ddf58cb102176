// The seven run-state objects of a run, made once at start-up and kept for the life of
// the game: reset before every run, synchronised every frame in the run and tutorial
// scenes (the ability kind follows the level groups, the records see the queue and island).
#pragma once

#include "frame/observers/NormalObserver.h"
#include "run/state/RunAbilityState.h"
#include "run/state/RunCharacterState.h"
#include "run/state/RunGameState.h"
#include "run/state/RunItemState.h"
#include "run/state/RunLevelState.h"
#include "run/state/RunRecordState.h"
#include "run/state/RunThemeState.h"

#include <array>
#include <memory>

class RunStateManager final : public NormalObserver {
public:
    RunStateManager();
    // The running game's run states (made on first use).
    static RunStateManager& Current();

    void Init();
    void Reset();
    void Update() { Synchronise(); }

    RunRecordState* Record = nullptr;
    RunGameState* Game = nullptr;
    RunThemeState* Theme = nullptr;
    RunLevelState* Level = nullptr;
    RunAbilityState* Ability = nullptr;
    RunCharacterState* Character = nullptr;
    RunItemState* Item = nullptr;

private:
    void Synchronise();

    std::array<std::unique_ptr<RunState>, static_cast<std::size_t>(RunStateType::RunStateTypeCount)>
        m_stateArray;
};
