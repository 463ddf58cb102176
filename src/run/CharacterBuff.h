// The base of the queue's buffs: one object per buff type, built from its configuration by
// the class factory and owned by the buff manager, which ticks it every frame and forwards
// registrations, quick ends and the animation events to it.
#pragma once

#include "frame/config/CharacterBuffConfig.h"
#include "run/buff/BuffState.h"

class CharacterBuff {
public:
    explicit CharacterBuff(const CharacterBuffElementConfig& config) : Config(config) {}
    virtual ~CharacterBuff() = default;

    BuffType Type() const { return Config.Type; }
    // The state machine's frame: the phase, then the speed factor, then the phase message.
    virtual void Update() {
        UpdateState();
        UpdateRadio();
        SendCallBackMessage();
    }
    virtual void Init() = 0;
    virtual void Reset() = 0;
    virtual void UpdateState() = 0;
    // The remaining share of the buff, 0 to 1.
    virtual float CurRate() const = 0;
    virtual void UpdateRadio() {}
    virtual void SendCallBackMessage() {}
    // Starts the buff, or prolongs it on a re-hit.
    virtual void RegisterBuff() = 0;
    virtual void QuickEndBuff() = 0;
    virtual void BuffStartAnimatorFinish() {}
    virtual void BuffEndAnimatorFinish() {}
    bool NeedTip() const { return State == BuffState::BuffStartRecovery || State == BuffState::BuffRecovery; }

    CharacterBuffElementConfig Config;
    BuffState State = BuffState::BuffStop;
    float AbilityAddTime = 0.0f;
    float CurRadio = 1.0f;
    bool Activity = false;
};
