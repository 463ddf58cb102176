/*
 * Plays a whole buff inside one registration: the three messages go out in order while the state
 * stays at BuffStop, so no update is needed.
 */
#include "run/buff/CharacterInstantControlBuff.h"

#include "frame/bus/NotificationUtil.h"

void CharacterInstantControlBuff::Reset() {
    CurRadio = 1.0f;
    State = BuffState::BuffStop;
}

void CharacterInstantControlBuff::RegisterBuff() {
    NotificationUtil::BuffCallBack(MessageType::BuffStart, Type());
    NotificationUtil::BuffCallBack(MessageType::BuffEndAnimatorStart, Type());
    NotificationUtil::BuffCallBack(MessageType::BuffEnd, Type());
}
