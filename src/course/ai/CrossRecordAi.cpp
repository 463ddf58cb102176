/*
 * Waits for a runner, then reports its tag to the run's record when the object falls behind.
 */
#include "course/ai/CrossRecordAi.h"

#include "course/ai/CourseLeader.h"
#include "run/state/RunStateManager.h"

void CrossRecordAi::Update() {
    if (!m_start) {
        m_characterControllerTransform = CourseLeaderTransform();
        if (m_characterControllerTransform.Get() == nullptr) {
            return;
        }
        m_start = true;
        // Arms the count; m_hasCross is true before this and after Reset, which blocks counting
        // until a runner is found.
        m_hasCross = false;
    }
    if (!m_hasCross && IsBehindLeader(Transform(), m_characterControllerTransform.Get(), CrossDistance)) {
        m_hasCross = true;
        RunStateManager::Current().Record->AddCrossObjectNum(m_tagType);
    }
}

void CrossRecordAi::Reset() {
    m_start = false;
    m_hasCross = true;
}
