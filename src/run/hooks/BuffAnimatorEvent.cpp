/*
 * Turns calls from animation clips into bus messages: the two finish calls pass their buff type on
 * unchanged, while the speed-up message carries no arguments.
 */
#include "run/hooks/BuffAnimatorEvent.h"

#include "frame/bus/NotificationUtil.h"

void BuffAnimatorEvent::SendBuffStartAnimatorFinish(BuffType type) {
    NotificationUtil::BuffCallBack(MessageType::BuffStartAnimatorFinish, type);
}

void BuffAnimatorEvent::SendBuffEndAnimatorFinish(BuffType type) {
    NotificationUtil::BuffCallBack(MessageType::BuffEndAnimatorFinish, type);
}

void BuffAnimatorEvent::SendRockBuffStartSpeedUp() {
    NotificationUtil::NoArgsMessage(MessageType::RockBuffStartSpeedUp);
}
