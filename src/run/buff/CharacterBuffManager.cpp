/*
 * Keeps one buff per type in a table indexed by the type's number and passes calls on to it. Calls
 * that name a type go straight to that buff. Calls about the head's ability go to CurActivityType
 * instead and leave the buffs alone while that lies past CloneBuff.
 */
#include "run/buff/CharacterBuffManager.h"

#include "frame/ClassFactory.h"
#include "run/buff/CharacterRockBuff.h"
#include "run/state/RunRecordState.h"
#include "run/state/RunStateManager.h"

#include <stdexcept>

CharacterBuffManager::CharacterBuffManager(const CharacterBuffConfig& config) {
    m_buffArray.resize(config.BuffList.size());
    // The types must be exactly 0 to size - 1, each once, because the loops below use every slot
    // without a null check. Three entries need the types 0, 1 and 2; a 3 among them throws.
    for (const CharacterBuffElementConfig& entry : config.BuffList) {
        m_buffArray.at(static_cast<std::size_t>(entry.Type)) = ClassFactory::CreateCharacterBuff(entry);
    }
}

CharacterBuff& CharacterBuffManager::Buff(BuffType type) const {
    // A negative type becomes a huge index, so the one bounds check covers it too.
    const auto index = static_cast<std::size_t>(type);
    if (index >= m_buffArray.size() || !m_buffArray[index]) {
        throw std::out_of_range("no buff of type " + std::to_string(static_cast<int>(type)));
    }
    return *m_buffArray[index];
}

void CharacterBuffManager::Init() {
    for (const auto& buff : m_buffArray) {
        buff->Activity = false;
        buff->Init();
    }
}

void CharacterBuffManager::Update() {
    for (const auto& buff : m_buffArray) {
        buff->Update();
    }
}

void CharacterBuffManager::RegisterBuff(BuffType type) {
    Buff(type).RegisterBuff();
}

void CharacterBuffManager::RegisterBuff() {
    // Unlike a registration by type, this neither restarts nor counts an ability whose buff is
    // already active.
    if (HasActivityBuff() && !Buff(CurActivityType).Activity) {
        Buff(CurActivityType).RegisterBuff();
        RunStateManager::Current().Record->AddReleaseSkillNum(static_cast<int>(CurActivityType));
    }
}

void CharacterBuffManager::SetBuffTimeAdd(float addTime) {
    if (HasActivityBuff()) {
        // Only stored here: the timed buffs read it when they next work out their durations, so a
        // running one keeps its length.
        Buff(CurActivityType).AbilityAddTime = addTime;
    }
}

float CharacterBuffManager::CurBuffKeepRate() const {
    if (HasActivityBuff() && Buff(CurActivityType).Activity) {
        return Buff(CurActivityType).CurRate();
    }
    return 1.0f;
}

void CharacterBuffManager::QuickEndActivityBuff() {
    if (HasActivityBuff() && Buff(CurActivityType).Activity) {
        Buff(CurActivityType).QuickEndBuff();
    }
}

void CharacterBuffManager::QuickEndAllBuff() {
    for (const auto& buff : m_buffArray) {
        buff->QuickEndBuff();
    }
}

bool CharacterBuffManager::BuffNeedTip() const {
    for (const auto& buff : m_buffArray) {
        if (buff->NeedTip()) {
            return true;
        }
    }
    return false;
}

void CharacterBuffManager::RockBuffStartSpeedUp() {
    dynamic_cast<CharacterRockBuff&>(Buff(BuffType::RockBuff)).QuickToSpeedUp();
}
