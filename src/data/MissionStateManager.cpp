/*
 * Passes the state holder's frame ticks, the run-end steps and mission changes on to the mission
 * record, which it looks up anew on each call. It holds only two counters itself.
 */
#include "data/MissionStateManager.h"

#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/MissionData.h"
#include "data/RecordData.h"

void MissionStateManager::UpdateActivityMissionState() {
    ++m_activityUpdates;
    if (MissionData* missions = Missions()) {
        missions->UpdateActivityMissionState();
    }
}

void MissionStateManager::OnMissionScoreFinish() {
    MissionData* missions = Missions();
    // Must come first: it works on missions still in the scored state, which the next call ends.
    missions->UpdateScoreMission();
    missions->FinishScoreMission();
}

void MissionStateManager::OnMissionUnScoreReset() {
    Missions()->ResetUnScoreActivityMission();
}

void MissionStateManager::ReplaceMission(int index) {
    Missions()->ReplaceActivityNextMission(index);
}

bool MissionStateManager::PayReplaceMission(int index) {
    MissionData* missions = Missions();
    RecordData* records = DataManager::Instance()->GetRecordData();
    const int price = DataBalance::Instance()->Config.MissionChangePrice;
    // At a price of 100, 100 coins are refused and 101 accepted. Every check precedes the payment,
    // so a refusal costs nothing.
    if (records->GlobalCoinNum() <= price || !missions->CanReplaceMission() ||
        missions->GetActivityMissionElementId(index) < 0) {
        return false;
    }
    records->SetGlobalCoinNum(records->GlobalCoinNum() - price);
    records->Save();
    missions->ReplaceActivityNextMission(index);
    missions->Save();
    return true;
}

MissionData* MissionStateManager::Missions() {
    return DataManager::Instance()->GetMissionData();
}
