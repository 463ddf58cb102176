/*
 * Reads the buff's coin amount from the configuration once in Start, then pays that same amount on
 * every AddCoin call.
 */
#include "run/hooks/AddCoinBuffAnimatorController.h"

#include "frame/config/GameGlobalConfig.h"
#include "run/state/RunRecordState.h"
#include "run/state/RunStateManager.h"

namespace {

constexpr auto AddGoldEntry = static_cast<std::size_t>(BuffType::AddGoldBuff);

} // namespace

void AddCoinBuffAnimatorController::Start() {
    const CharacterBuffConfig& buffs = GameGlobalConfig::Instance()->GlobalCharacterConfig.BuffConfig;
    // The cast drops the fraction, so a factor of 5.9 pays 5.
    m_addCoinNumber = static_cast<int>(buffs.BuffList.at(AddGoldEntry).BuffRadio);
}

void AddCoinBuffAnimatorController::AddCoin() {
    RunStateManager::Current().Record->AddCoin(m_addCoinNumber);
}
