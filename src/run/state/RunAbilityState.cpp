/*
 * Moves the ability from Collect to Ready to Keep and back. UpdateAbilityType handles the kind and
 * the collected-skill threshold, ReleaseAbility starts a ready ability, and EndAbility returns to
 * collecting.
 */
#include "run/state/RunAbilityState.h"

#include "data/DataManager.h"
#include "data/RecordData.h"
#include "frame/config/GameGlobalConfig.h"

void RunAbilityState::UpdateAbilityType(RunLevelStateType newType) {
    // A change of kind drops even a ready or running ability. The threshold test below still runs
    // in the same call, so a switch back to Normal with enough elements is Ready at once.
    if (newType != AbilityType) {
        CurAbilityCollectState = AbilityCollectState::Collect;
        AbilityType = newType;
    }
    if (AbilityType != RunLevelStateType::Normal || CurAbilityCollectState != AbilityCollectState::Collect) {
        return;
    }
    const RecordData* records = DataManager::Instance()->GetRecordData();
    const int need = GameGlobalConfig::Instance()->GlobalCharacterConfig.BuffConfig.BuffReadyNeedSkillNumber;
    if (records && records->GetIntValue(RecordDataType::CurCollectSkillElement) >= need) {
        CurAbilityCollectState = AbilityCollectState::Ready;
    }
}

void RunAbilityState::ReleaseAbility() {
    if (CurAbilityCollectState == AbilityCollectState::Ready) {
        CurAbilityCollectState = AbilityCollectState::Keep;
    }
}

void RunAbilityState::EndAbility() {
    CurAbilityCollectState = AbilityCollectState::Collect;
    // Without clearing the count, the next UpdateAbilityType would find the threshold still met
    // and make the ability ready again.
    if (AbilityType == RunLevelStateType::Normal) {
        if (RecordData* records = DataManager::Instance()->GetRecordData()) {
            records->SetValue(RecordDataType::CurCollectSkillElement, 0);
        }
    }
}
