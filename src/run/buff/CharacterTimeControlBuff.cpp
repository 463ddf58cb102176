/*
 * Runs a buff on one clock that counts down from the full time to 0, and reads the phase from
 * where the clock stands. With firing 1, keep 5 and recovery 2 it starts at 8: down to 7 the buff
 * fires, below 7 it keeps, below 2 it recovers, and at 0 it ends and then rests. RegisterBuff only
 * moves the clock and leaves the change of phase to the next UpdateState, while QuickEndBuff sets
 * both clock and state.
 */
#include "run/buff/CharacterTimeControlBuff.h"

#include "engine/platform/Log.h"
#include "frame/CustomTimeManager.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// The share of a phase that has passed; a phase of no length has passed at once.
float ElapsedShare(float elapsed, float length) {
    return length > 0.0f ? elapsed / length : 1.0f;
}

} // namespace

void CharacterTimeControlBuff::Reset() {
    m_lastState = State = BuffState::BuffStop;
    CurRadio = 1.0f;
    m_buffRadio = Config.BuffRadio;
    m_toBuffMidRadio = Config.BuffRadio * 1.1f;
    m_backFromBuffMidRadio = BackFromBuffMidRadio;
    m_timeState.Init(Config, AbilityAddTime);
    m_timeState.BuffLastTime = 0.0f;
}

void CharacterTimeControlBuff::RegisterBuff() {
    switch (State) {
    case BuffState::BuffKeep:
    case BuffState::BuffStartRecovery:
    case BuffState::BuffRecovery:
        // A re-hit moves the clock back without working out the phase points again, so a changed
        // AbilityAddTime waits for a fresh start.
        m_timeState.BuffLastTime = m_timeState.KeepTimePoint;
        break;
    case BuffState::BuffStart:
    case BuffState::BuffFiring:
        break;
    case BuffState::BuffEnd:
    case BuffState::BuffStop:
        m_timeState.Init(Config, AbilityAddTime);
        break;
    default:
        engine::Log::Error(std::to_string(static_cast<int>(State)));
        engine::Log::Error("Error Buff");
        break;
    }
}

void CharacterTimeControlBuff::UpdateState() {
    // QuickEndBuff changes the state between updates. That change is left alone for one update, so
    // that BuffEnd does not turn into BuffStop before it can be posted.
    if (State == m_lastState) {
        const float t = m_timeState.BuffLastTime;
        if (t == 0.0f) {
            if (State != BuffState::BuffStop) {
                State = State == BuffState::BuffEnd ? BuffState::BuffStop : BuffState::BuffEnd;
            }
        } else if (t < m_timeState.RecoveryPoint) {
            if (State != BuffState::BuffRecovery) {
                State = State == BuffState::BuffStartRecovery ? BuffState::BuffRecovery
                                                              : BuffState::BuffStartRecovery;
            }
        } else if (t < m_timeState.KeepTimePoint) {
            State = BuffState::BuffKeep;
        } else if (t <= m_timeState.FiringTimePoint) {
            // The range includes its lower edge, so even a buff with no firing time spends an
            // update in BuffStart.
            if (State != BuffState::BuffFiring) {
                State = State == BuffState::BuffStart ? BuffState::BuffFiring : BuffState::BuffStart;
            }
        }
        // Clamped because the end is found by an exact 0. A frame longer than all the time left
        // leads directly to BuffEnd, even from keep.
        m_timeState.BuffLastTime = std::max(t - CustomTimeManager::GetDelateTime(), 0.0f);
    }
    m_lastState = State;
}

float CharacterTimeControlBuff::RecoveryRate() const {
    // With a recovery of 2 and 0.5 left, this is 1.5 / 2 = 0.75.
    return ElapsedShare(m_timeState.RecoveryPoint - m_timeState.BuffLastTime, m_timeState.RecoveryPoint);
}

void CharacterTimeControlBuff::UpdateRadio() {
    if (!Config.HasRadio) {
        return;
    }
    switch (State) {
    case BuffState::BuffStart:
    case BuffState::BuffFiring:
        CurRadio = Util::ParaboleLerp(1.0f, m_buffRadio, m_toBuffMidRadio, 0.5f,
                                      ElapsedShare(m_timeState.FiringTimePoint - m_timeState.BuffLastTime,
                                                   m_timeState.FiringTimePoint - m_timeState.KeepTimePoint));
        break;
    case BuffState::BuffKeep:
        CurRadio = m_buffRadio;
        break;
    case BuffState::BuffStartRecovery:
    case BuffState::BuffRecovery:
        CurRadio = Util::ParaboleLerp(m_buffRadio, 1.0f, m_backFromBuffMidRadio, 0.5f, RecoveryRate());
        break;
    case BuffState::BuffEnd:
    case BuffState::BuffStop:
        CurRadio = 1.0f;
        break;
    default:
        engine::Log::Error("Error Buffer");
        break;
    }
}

void CharacterTimeControlBuff::SendCallBackMessage() {
    switch (State) {
    case BuffState::BuffStart:
        NotificationUtil::BuffCallBack(MessageType::BuffStart, Type());
        break;
    case BuffState::BuffStartRecovery:
        NotificationUtil::BuffCallBack(MessageType::BuffStartRecovery, Type());
        break;
    case BuffState::BuffEnd:
        NotificationUtil::BuffCallBack(MessageType::BuffEnd, Type());
        break;
    case BuffState::BuffFiring:
    case BuffState::BuffKeep:
    case BuffState::BuffRecovery:
    case BuffState::BuffStop:
        break;
    default:
        throw std::out_of_range("buff state " + std::to_string(static_cast<int>(State)));
    }
}

void CharacterTimeControlBuff::QuickEndBuff() {
    if (State != BuffState::BuffEnd && State != BuffState::BuffStop) {
        State = BuffState::BuffEnd;
    }
    // This also drops a registration that has not started yet: its state is still BuffStop, and
    // the empty clock keeps it there.
    m_timeState.BuffLastTime = 0.0f;
}

float CharacterTimeControlBuff::CurRate() const {
    // A share of the whole run, firing and recovery included: with points at 8 and 7, a re-hit
    // brings it to 7 / 8, not to 1.
    return m_timeState.FiringTimePoint > 0.0f ? m_timeState.BuffLastTime / m_timeState.FiringTimePoint : 0.0f;
}
