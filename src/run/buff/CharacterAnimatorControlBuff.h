// A buff whose firing and recovery phases last as long as its start and end animations:
// it waits in firing for the start animation's finish event, counts its keep time down,
// and waits in recovery for the end animation's finish event before it posts its end.
// The size rig (big, small) and the monkey troop drive these.
#pragma once

#include "run/CharacterBuff.h"

class CharacterAnimatorControlBuff final : public CharacterBuff {
public:
    using CharacterBuff::CharacterBuff;

    void Init() override { Reset(); }
    void Reset() override;
    void UpdateState() override;
    float CurRate() const override { return KeepTime > 0.0f ? m_keepLastTime / KeepTime : 0.0f; }
    void UpdateRadio() override;
    void SendCallBackMessage() override;
    // Restarts the buff from its start animation.
    void RegisterBuff() override;
    void QuickEndBuff() override;
    void BuffStartAnimatorFinish() override;
    void BuffEndAnimatorFinish() override;

    float KeepTime = 0.0f;

private:
    float m_keepLastTime = 0.0f;
};
