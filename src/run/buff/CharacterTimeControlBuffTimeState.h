// The clock of a timed buff: the remaining time and the remaining times at which its keep
// and recovery phases begin. The time-controlled and rock buffs count it down each frame.
#pragma once

#include "frame/config/CharacterBuffConfig.h"

struct CharacterTimeControlBuffTimeState {
    float FiringTimePoint = 0.0f;
    float KeepTimePoint = 0.0f;
    float RecoveryPoint = 0.0f;
    // The remaining time.
    float BuffLastTime = 0.0f;

    // The full time of a fresh start; the ability bonus lengthens the keep phase.
    void Init(const CharacterBuffElementConfig& newConfig, float abilityAddTime) {
        RecoveryPoint = newConfig.RecoveryTime;
        KeepTimePoint = newConfig.KeepTime + abilityAddTime + newConfig.RecoveryTime;
        FiringTimePoint = newConfig.FiringTime + newConfig.KeepTime + newConfig.RecoveryTime + abilityAddTime;
        BuffLastTime = FiringTimePoint;
    }
};
