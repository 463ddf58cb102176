// The mission record (data record 7): every mission with its state, the active slots, the
// missions scored at the last run end and the set of finished missions. The mission state
// drives it every frame of a run and at the run end; the screens read it.
#pragma once

#include "data/Data.h"
#include "data/MissionDataConfig.h"
#include "data/MissionElementData.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MissionData final : public Data {
public:
    static constexpr int FinishStateWordCount = 13;
    static constexpr int FinishBitCount = 32 * FinishStateWordCount;
    // Loading restores the finished bits of ids below this only; content keeps every id
    // below it.
    static constexpr int RestoredMissionCount = 394;

    // Needs the run records and the global configuration. Creates every mission, restores
    // the finished set and the active list (the start list on a fresh installation) and
    // gathers the missions never shown into the refill pool. A start list naming a mission
    // the configuration does not hold stops with an engine::ContentError.
    explicit MissionData(const DataConfigAsset* config);

    int GetActivityMissionNumber() const;
    int GetScoreMissionNumber() const;
    // Active and scored together.
    int GetShowMissionNumber() const;
    // The id in an active (or scored) slot; -1 past the end.
    int GetActivityMissionElementId(int index) const;
    int GetScoreMissionElementId(int index) const;
    // The mission of an id; null for an id that is no mission.
    const MissionElementData* GetMissionElementData(int id) const;
    // The coins a mission pays, from its reward tier.
    int GetMissionAchieve(int id) const;
    // The coins of every mission scored at the last run end.
    int GetAllScoreAchieve() const;
    // Whether a change of an active mission has a mission to bring in.
    bool CanReplaceMission() const;

    // Every frame of a run: active missions whose goals are reached become scored.
    void UpdateActivityMissionState();
    // At the run end: lists the scored missions (from the last slot to the first) and
    // refills their slots from the pool, dropping a slot when the pool is empty.
    void UpdateScoreMission();
    // Marks every mission scored at the last run end finished.
    void FinishScoreMission();
    void FinishMission(int id);
    // Quick missions still counting start again from the values at this run end.
    void ResetUnScoreActivityMission();
    // Puts the mission of an active slot back into the pool and brings a random one from
    // the pool into that slot; nothing when the pool is empty or the slot does not exist.
    void ReplaceActivityNextMission(int index);

    // Writes the finished set, the active list and every mission's goal keys.
    void Save() override;
    // Clears the finished set and starts again from the start list, then saves.
    void Reset() override;

private:
    MissionElementData& Mission(int id);
    // Appends the valid ids of `ids` to the active list, at most `limit` of them.
    void TakeActivityMissions(const std::vector<int>& ids, std::size_t limit);
    void RebuildUnShowList();
    // Draws and removes a random id of the refill pool, which is not empty.
    int DrawUnShowMission();

    int m_missionNumber = 0;
    std::array<std::string, FinishStateWordCount> m_missionFinishStateKeyList;
    std::array<std::int32_t, FinishStateWordCount> m_missionFinishStateCache{};
    std::bitset<FinishBitCount> m_missionFinishBitArray;
    std::string m_missionActivityListKey = "ActivityMissionList";
    std::vector<int> m_activityMissionElementList;
    std::vector<int> m_scoreMissionElementList;
    std::vector<std::unique_ptr<MissionElementData>> m_missionElementDataList;
    std::vector<int> m_missionUnShowNumberList;
    MissionDataConfig m_missionConfig;
};
