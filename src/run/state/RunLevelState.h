// The kind of the level groups being built (normal, or one that brings a character to
// save) and the kinds of the last three groups shown. The level layers, the character
// AI, the leader's catch box and the ability state read it.
#pragma once

#include "run/state/RunState.h"

#include <array>

enum class RunLevelStateType { Normal, SaveCharacter };

class RunLevelState final : public RunState {
public:
    RunLevelState() { Init(); }
    void Init() override;
    void Reset() override { Init(); }

    void StartSaveCharacter() { m_globalType = RunLevelStateType::SaveCharacter; }
    void EndSaveCharacter() { m_globalType = RunLevelStateType::Normal; }
    // The newest group takes the current kind; the oldest is forgotten.
    void AddNewGroup();
    RunLevelStateType CurLevelType() const { return m_globalType; }
    RunLevelStateType CurAbilityType() const { return CurShowGroupArray[1]; }
    RunLevelStateType CurAiType() const { return CurShowGroupArray[1]; }

    std::array<RunLevelStateType, 3> CurShowGroupArray{};

private:
    RunLevelStateType m_globalType = RunLevelStateType::Normal;
};
