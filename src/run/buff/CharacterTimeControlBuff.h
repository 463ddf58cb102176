// A buff whose phases are timed by its configuration: it fires, keeps and recovers over
// its firing, keep and recovery times, posting its start, start of recovery and end, and
// eases its speed factor up to the buff's factor and back. A re-hit restarts the keep phase.
// The rock buff shares its clock and differs in its speed factor.
#pragma once

#include "run/CharacterBuff.h"
#include "run/buff/CharacterTimeControlBuffTimeState.h"

class CharacterTimeControlBuff : public CharacterBuff {
public:
    using CharacterBuff::CharacterBuff;

    void Init() override { Reset(); }
    void Reset() override;
    void UpdateState() override;
    float CurRate() const override;
    void UpdateRadio() override;
    void SendCallBackMessage() override;
    void RegisterBuff() override;
    void QuickEndBuff() override;

    const CharacterTimeControlBuffTimeState& TimeState() const { return m_timeState; }

protected:
    // The elapsed share of the recovery, 0 to 1 (1 when there is no recovery time).
    float RecoveryRate() const;

    static constexpr float BackFromBuffMidRadio = 0.9090909f;

    BuffState m_lastState = BuffState::BuffStop;
    CharacterTimeControlBuffTimeState m_timeState;
    float m_buffRadio = 1.0f;
    float m_toBuffMidRadio = 1.1f;
    float m_backFromBuffMidRadio = BackFromBuffMidRadio;
};
