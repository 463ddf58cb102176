// A coin counter that rolls towards the real value: the hub's and the run's screens call
// Update every frame with the player's coins, and the shown number moves a step a frame,
// bigger steps for bigger gaps. Shown through one reused buffer, so rolling allocates nothing.
#pragma once

#include "engine/core/Handle.h"
#include "engine/widgets/Label.h"
#include "frame/SpeedString.h"

class AutoChangeNumberLabel {
public:
    // Starts at the player's coin count (the run record must exist); `maxLength` bounds
    // the digits shown.
    AutoChangeNumberLabel(engine::Label* label, int maxLength);

    // Moves the shown number towards `targetNumber` by |gap| / 30 + 3, stopping on it.
    void Update(int targetNumber);
    // Shows `value` at once.
    void FirstInitValue(int value);

    int CurNumber() const { return m_curNumber; }

private:
    void Show();

    int m_curNumber = 0;
    int m_targetNumber = 0;
    SpeedString m_labelValueCache;
    engine::Handle<engine::Label> m_label;
};
