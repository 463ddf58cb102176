/*
 * Sets the rock buff's speed factor from the phase its inherited clock has reached: full in keep,
 * eased back during recovery, 1 in the others.
 */
#include "run/buff/CharacterRockBuff.h"

#include "frame/Util.h"

void CharacterRockBuff::UpdateRadio() {
    if (!Config.HasRadio) {
        return;
    }
    switch (State) {
    case BuffState::BuffKeep:
        CurRadio = m_buffRadio;
        break;
    case BuffState::BuffStartRecovery:
    case BuffState::BuffRecovery:
        CurRadio = Util::ParaboleLerp(m_buffRadio, 1.0f, m_backFromBuffMidRadio, 0.5f, RecoveryRate());
        break;
    default:
        CurRadio = 1.0f;
        break;
    }
}
