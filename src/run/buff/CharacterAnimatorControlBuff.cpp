/*
 * Steps a buff through its phases, partly by a clock and partly by animation events. A
 * registration only fills the keep clock; UpdateState then starts the buff and leaves it in firing
 * until BuffStartAnimatorFinish opens the keep phase. The clock runs down in that phase alone, and
 * at zero the buff goes into recovery, where it waits for BuffEndAnimatorFinish to post the end.
 * An animation event that arrives in another phase is ignored.
 */
#include "run/buff/CharacterAnimatorControlBuff.h"

#include "frame/CustomTimeManager.h"
#include "frame/bus/NotificationUtil.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void CharacterAnimatorControlBuff::Reset() {
    CurRadio = 1.0f;
    State = BuffState::BuffStop;
    // With a positive KeepTime, an empty clock keeps the buff at rest, since UpdateState starts it
    // from a full one.
    m_keepLastTime = 0.0f;
    KeepTime = Config.KeepTime + AbilityAddTime;
}

void CharacterAnimatorControlBuff::RegisterBuff() {
    State = BuffState::BuffStop;
    KeepTime = Config.KeepTime + AbilityAddTime;
    m_keepLastTime = KeepTime;
}

void CharacterAnimatorControlBuff::UpdateState() {
    const float u = m_keepLastTime;
    // Exact equality works because RegisterBuff copies KeepTime into the clock and nothing is
    // subtracted before the keep phase.
    if (u == KeepTime) {
        if (State == BuffState::BuffStop) {
            State = BuffState::BuffStart;
        } else if (State == BuffState::BuffStart) {
            State = BuffState::BuffFiring;
        }
    }
    if (u == 0.0f) {
        if (State == BuffState::BuffKeep) {
            State = BuffState::BuffStartRecovery;
        } else if (State == BuffState::BuffEnd) {
            State = BuffState::BuffStop;
        } else if (State == BuffState::BuffStartRecovery) {
            State = BuffState::BuffRecovery;
        }
    } else if (State == BuffState::BuffKeep) {
        // Clamped so that the exact test for zero can hit: 0.01 left and a frame of 0.02 give 0,
        // not -0.01.
        m_keepLastTime = std::max(u - CustomTimeManager::GetDelateTime(), 0.0f);
    }
}

void CharacterAnimatorControlBuff::BuffStartAnimatorFinish() {
    if (State == BuffState::BuffFiring) {
        State = BuffState::BuffKeep;
    }
}

void CharacterAnimatorControlBuff::BuffEndAnimatorFinish() {
    if (State == BuffState::BuffRecovery) {
        // Recovery goes straight to rest without passing through BuffEnd, so the end is posted
        // here and not by SendCallBackMessage.
        NotificationUtil::BuffCallBack(MessageType::BuffEnd, Type());
        State = BuffState::BuffStop;
    }
}

void CharacterAnimatorControlBuff::UpdateRadio() {
    if (Config.HasRadio) {
        CurRadio = State == BuffState::BuffKeep ? Config.BuffRadio : 1.0f;
    }
}

void CharacterAnimatorControlBuff::SendCallBackMessage() {
    switch (State) {
    case BuffState::BuffStart:
        NotificationUtil::BuffCallBack(MessageType::BuffStart, Type());
        NotificationUtil::BuffCallBack(MessageType::BuffStartAnimatorStart, Type());
        break;
    case BuffState::BuffStartRecovery:
        NotificationUtil::BuffCallBack(MessageType::BuffStartRecovery, Type());
        NotificationUtil::BuffCallBack(MessageType::BuffEndAnimatorStart, Type());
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

void CharacterAnimatorControlBuff::QuickEndBuff() {
    // A buff in its keep phase ends too, so that a new head does not inherit it.
    if (State == BuffState::BuffStart || State == BuffState::BuffFiring || State == BuffState::BuffKeep) {
        // Keep with an empty clock makes the next update enter BuffStartRecovery, so even a buff
        // cut short ends through its recovery.
        State = BuffState::BuffKeep;
        m_keepLastTime = 0.0f;
        return;
    }
    // A registration that has not started yet (it starts at the next update) is dropped, so
    // that a buff asked for just before the queue emptied never plays on an empty queue.
    if (State == BuffState::BuffStop) {
        m_keepLastTime = 0.0f;
    }
}
