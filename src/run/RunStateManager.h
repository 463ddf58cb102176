// The run-state objects of a run, reset by every switch to the run and tutorial
// scenes and ticked by the state holder there. The seven state objects join with the run.
#pragma once

class RunStateManager {
public:
    void Reset() { ++m_resetCount; }
    void Update() {}
    int ResetCount() const { return m_resetCount; }

private:
    int m_resetCount = 0;
};
