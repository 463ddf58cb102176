// The queue's buffs: one buff object per BuffType, made from the buff configuration by the
// class factory, ticked in type order every frame. The character manager owns it, reads the
// speed factors and activities, and forwards registrations, quick ends and animation events.
#pragma once

#include "frame/config/CharacterBuffConfig.h"
#include "frame/observers/NormalObserver.h"
#include "run/CharacterBuff.h"

#include <memory>
#include <vector>

class CharacterBuffManager final : public NormalObserver {
public:
    explicit CharacterBuffManager(const CharacterBuffConfig& config);

    void Init();
    void Update();
    // A buff asked for by an item, the theme change or the queue.
    void RegisterBuff(BuffType type);
    // The head's ability released: its buff starts unless it runs already.
    void RegisterBuff();
    void ActivityBuff(BuffType type) { Buff(type).Activity = true; }
    void DeactivityBuff(BuffType type) { Buff(type).Activity = false; }
    bool BuffActivity(BuffType type) const { return Buff(type).Activity; }
    float BuffRadio(BuffType type) const { return Buff(type).CurRadio; }
    void SetBuffTimeAdd(float addTime);
    float CurBuffKeepRate() const;
    void QuickEndActivityBuff();
    void QuickEndBuff(BuffType type) { Buff(type).QuickEndBuff(); }
    void QuickEndAllBuff();
    void BuffStartAnimatorFinish(BuffType type) { Buff(type).BuffStartAnimatorFinish(); }
    void BuffEndAnimatorFinish(BuffType type) { Buff(type).BuffEndAnimatorFinish(); }
    bool BuffNeedTip() const;
    bool BuffNeedTip(BuffType type) const { return Buff(type).NeedTip(); }
    // The rock animation's speed-up event: the rock buff's firing phase ends early. A rock
    // entry that is not a rock buff is a programming error (std::bad_cast).
    void RockBuffStartSpeedUp();

    BuffType CurActivityType = BuffType::BuffTypeNum;

private:
    // A type outside the table is a programming error.
    CharacterBuff& Buff(BuffType type) const;
    bool HasActivityBuff() const {
        return static_cast<int>(CurActivityType) <= static_cast<int>(BuffType::CloneBuff);
    }

    std::vector<std::unique_ptr<CharacterBuff>> m_buffArray;
};
