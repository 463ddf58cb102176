/*
 * Shifts the group kinds one place per new group, so a changed kind reaches the middle entry,
 * which the ability and AI read, on the second call.
 */
#include "run/state/RunLevelState.h"

void RunLevelState::Init() {
    m_globalType = RunLevelStateType::Normal;
    CurShowGroupArray.fill(RunLevelStateType::Normal);
}

void RunLevelState::AddNewGroup() {
    CurShowGroupArray[0] = CurShowGroupArray[1];
    CurShowGroupArray[1] = CurShowGroupArray[2];
    CurShowGroupArray[2] = m_globalType;
}
