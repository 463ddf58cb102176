/*
 * Moves missions through their states: unshown ones wait in a refill pool, active ones count
 * during a run, and scored ones end up finished. UpdateActivityMissionState comes first, then
 * UpdateScoreMission collects the scored missions and refills their slots, and FinishScoreMission
 * marks the collected ones. The id lists only refer to missions owned by m_missionElementDataList,
 * where a mission's index is its id. A mission drawn for a slot leaves the pool at once, so it
 * cannot be drawn for a second one.
 */
#include "data/MissionData.h"

#include "data/DataBalance.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/StoredValue.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"
#include "engine/time/Random.h"
#include "frame/config/GameGlobalConfig.h"

#include <algorithm>

namespace {

const MissionConfig& GlobalMissions() {
    return GameGlobalConfig::Instance()->GlobalMissionConfig;
}

// The number of active missions the configuration allows.
std::size_t ActivityLimit() {
    const MissionConfig& config = GlobalMissions();
    // A negative maximum counts as 0, since the cast to std::size_t would make it huge. A maximum
    // of 3 gives 3 with five start missions and 2 with two.
    return std::min(static_cast<std::size_t>(std::max(config.MaxActivityNumber, 0)),
                    config.StartMissionIdList.size());
}

// The start list names missions of the mission configuration, or start-up stops.
void CheckStartMissions(int missionNumber, const std::string& missionAsset) {
    for (const int id : GlobalMissions().StartMissionIdList) {
        // Only ids past the end stop start-up; a negative one is left to TakeActivityMissions,
        // which skips it with a log line.
        if (id >= missionNumber) {
            throw engine::ContentError(engine::Resources::DisplayName(GameGlobalConfig::AssetPath) +
                                       ": GlobalMissionConfig: field 'StartMissionIdList' names mission " +
                                       std::to_string(id) + ", but " +
                                       engine::Resources::DisplayName(missionAsset) + " holds " +
                                       std::to_string(missionNumber) + " missions");
        }
    }
}

} // namespace

MissionData::MissionData(const DataConfigAsset* config) : Data(config) {
    m_missionConfig.Load(config->Reader());
    m_missionNumber = static_cast<int>(m_missionConfig.ConfigElementList.size());
    CheckStartMissions(m_missionNumber, config->Path);
    for (int id = 0; id < m_missionNumber; ++id) {
        m_missionElementDataList.push_back(std::make_unique<MissionElementData>(
            m_missionConfig.ConfigElementList[static_cast<std::size_t>(id)], id));
    }

    for (int word = 0; word < FinishStateWordCount; ++word) {
        const std::size_t i = static_cast<std::size_t>(word);
        m_missionFinishStateKeyList[i] = "MissionFinishStateCache" + std::to_string(word);
        m_missionFinishStateCache[i] = SecurityPlayerPrefs::GetInt(m_missionFinishStateKeyList[i], 0);
    }
    const int restored = std::min(m_missionNumber, RestoredMissionCount);
    for (int id = 0; id < restored; ++id) {
        const bool finished = StoredValue::GetBit(m_missionFinishStateCache, id);
        m_missionFinishBitArray[static_cast<std::size_t>(id)] = finished;
        Mission(id).State = finished ? MissionState::Finish : MissionState::UnShow;
    }

    if (SecurityPlayerPrefs::HasKey(m_missionActivityListKey)) {
        TakeActivityMissions(
            StoredValue::GetIntList(m_missionActivityListKey, GlobalMissions().StartMissionIdList),
            ActivityLimit());
    } else {
        TakeActivityMissions(GlobalMissions().StartMissionIdList, ActivityLimit());
    }
    // This must come before RebuildUnShowList, or the active missions would enter the pool as well
    // and could be drawn again. Only the state is set: RegisterListen starts a count afresh, which
    // would lose the progress of earlier sessions.
    for (const int id : m_activityMissionElementList) {
        Mission(id).State = MissionState::Listening;
    }
    RebuildUnShowList();
}

int MissionData::GetActivityMissionNumber() const {
    return static_cast<int>(m_activityMissionElementList.size());
}

int MissionData::GetScoreMissionNumber() const {
    return static_cast<int>(m_scoreMissionElementList.size());
}

int MissionData::GetShowMissionNumber() const {
    return GetActivityMissionNumber() + GetScoreMissionNumber();
}

int MissionData::GetActivityMissionElementId(int index) const {
    return index >= 0 && index < GetActivityMissionNumber()
               ? m_activityMissionElementList[static_cast<std::size_t>(index)]
               : -1;
}

int MissionData::GetScoreMissionElementId(int index) const {
    return index >= 0 && index < GetScoreMissionNumber()
               ? m_scoreMissionElementList[static_cast<std::size_t>(index)]
               : -1;
}

// The record keeps ownership, and the pointer stays good as long as the record does: missions are
// created in the constructor and not removed afterwards.
const MissionElementData* MissionData::GetMissionElementData(int id) const {
    return id >= 0 && id < m_missionNumber ? m_missionElementDataList[static_cast<std::size_t>(id)].get()
                                           : nullptr;
}

int MissionData::GetMissionAchieve(int id) const {
    const MissionElementData* mission = GetMissionElementData(id);
    return mission ? DataBalance::Instance()->MissionAchieve(mission->Rank) : 0;
}

int MissionData::GetAllScoreAchieve() const {
    // Summed in 64 bits and then capped, so two rewards of 2000000000 give 2147483647 instead of
    // overflowing.
    std::int64_t sum = 0;
    for (const int id : m_scoreMissionElementList) {
        sum += GetMissionAchieve(id);
    }
    return static_cast<int>(std::min<std::int64_t>(sum, INT32_MAX));
}

bool MissionData::CanReplaceMission() const {
    return !m_missionUnShowNumberList.empty();
}

void MissionData::UpdateActivityMissionState() {
    for (const int id : m_activityMissionElementList) {
        Mission(id).UpdateState();
    }
}

void MissionData::UpdateScoreMission() {
    // The previous list is dropped here, so FinishScoreMission has to run before the next call, or
    // the missions on it miss their finished bit.
    m_scoreMissionElementList.clear();
    // Walks from the last slot down, so that erasing a slot does not shift those still to be
    // visited. Take active missions 4, 7, 9, with 7 and 9 scored and only 12 in the pool: slot 2
    // becomes 12, then slot 1 finds the pool empty and is erased. That leaves 4, 12 active and 9,
    // 7 scored.
    for (std::size_t slot = m_activityMissionElementList.size(); slot-- > 0;) {
        const int id = m_activityMissionElementList[slot];
        if (Mission(id).State != MissionState::Score) {
            continue;
        }
        m_scoreMissionElementList.push_back(id);
        if (m_missionUnShowNumberList.empty()) {
            m_activityMissionElementList.erase(m_activityMissionElementList.begin() +
                                               static_cast<std::ptrdiff_t>(slot));
            continue;
        }
        const int next = DrawUnShowMission();
        Mission(next).RegisterListen();
        m_activityMissionElementList[slot] = next;
    }
}

void MissionData::FinishScoreMission() {
    // The list itself is kept, so GetAllScoreAchieve still gives the sum afterwards.
    for (const int id : m_scoreMissionElementList) {
        FinishMission(id);
    }
}

// The id is not checked here: it must belong to an existing mission and have a bit in the finished
// set.
void MissionData::FinishMission(int id) {
    m_missionFinishBitArray[static_cast<std::size_t>(id)] = true;
    Mission(id).State = MissionState::Finish;
}

void MissionData::ResetUnScoreActivityMission() {
    for (const int id : m_activityMissionElementList) {
        MissionElementData& mission = Mission(id);
        // A whole-time mission keeps its start value from run to run, and a scored one has stopped
        // counting.
        if (mission.LifeCycle == MissionLifeCycle::QuickGame && mission.State == MissionState::Listening) {
            mission.RegisterListen();
        }
    }
}

void MissionData::ReplaceActivityNextMission(int index) {
    if (m_missionUnShowNumberList.empty()) {
        return;
    }
    if (index < 0 || index >= GetActivityMissionNumber()) {
        engine::Log::Error("mission change of slot " + std::to_string(index) + " out of the active slots");
        return;
    }
    // Drawn before the old mission returns to the pool, so the same one cannot come straight back.
    // With 2, 8 active, index 1 and only 5 in the pool, the active list becomes 2, 5 and the pool
    // holds 8.
    const int next = DrawUnShowMission();
    const auto slot = m_activityMissionElementList.begin() + index;
    Mission(*slot).State = MissionState::UnShow;
    m_missionUnShowNumberList.push_back(*slot);
    // The erase returns the position after the gap, and inserting there puts the new id into the
    // same slot.
    m_activityMissionElementList.insert(m_activityMissionElementList.erase(slot), next);
    Mission(next).RegisterListen();
}

void MissionData::Save() {
    for (int word = 0; word < FinishStateWordCount; ++word) {
        const std::size_t i = static_cast<std::size_t>(word);
        for (int bit = 0; bit < 32; ++bit) {
            // Word 2, bit 5 is mission 69; the 13 words cover ids 0 to 415.
            const int id = 32 * word + bit;
            StoredValue::SetBit(m_missionFinishStateCache, id,
                                m_missionFinishBitArray[static_cast<std::size_t>(id)]);
        }
        SecurityPlayerPrefs::SetInt(m_missionFinishStateKeyList[i], m_missionFinishStateCache[i]);
    }
    StoredValue::SetIntList(m_missionActivityListKey, m_activityMissionElementList);
    for (const auto& mission : m_missionElementDataList) {
        mission->Save();
    }
}

void MissionData::Reset() {
    m_missionFinishBitArray.reset();
    m_activityMissionElementList.clear();
    m_scoreMissionElementList.clear();
    for (const auto& mission : m_missionElementDataList) {
        mission->State = MissionState::UnShow;
    }
    TakeActivityMissions(GlobalMissions().StartMissionIdList, ActivityLimit());
    for (const int id : m_activityMissionElementList) {
        Mission(id).RegisterListen();
    }
    // The start missions must be listening by now, since the pool takes every mission still
    // UnShow.
    RebuildUnShowList();
    Save();
}

MissionElementData& MissionData::Mission(int id) {
    return *m_missionElementDataList[static_cast<std::size_t>(id)];
}

void MissionData::TakeActivityMissions(const std::vector<int>& ids, std::size_t limit) {
    for (const int id : ids) {
        // Tested before each id, and a skipped id uses up no place: with a limit of 3 and 50
        // missions, the ids 4, 4, 99, 6, 8 give 4, 6, 8.
        if (m_activityMissionElementList.size() >= limit) {
            return;
        }
        const bool known = id >= 0 && id < m_missionNumber;
        if (!known || std::find(m_activityMissionElementList.begin(), m_activityMissionElementList.end(),
                                id) != m_activityMissionElementList.end()) {
            engine::Log::Error("active mission " + std::to_string(id) +
                               " skipped: no such mission or listed twice");
            continue;
        }
        m_activityMissionElementList.push_back(id);
    }
}

void MissionData::RebuildUnShowList() {
    m_missionUnShowNumberList.clear();
    for (const auto& mission : m_missionElementDataList) {
        if (mission->State == MissionState::UnShow) {
            m_missionUnShowNumberList.push_back(mission->Id);
        }
    }
}

int MissionData::DrawUnShowMission() {
    const int position = engine::Random::Get().Range(0, static_cast<int>(m_missionUnShowNumberList.size()));
    const int id = m_missionUnShowNumberList[static_cast<std::size_t>(position)];
    m_missionUnShowNumberList.erase(m_missionUnShowNumberList.begin() + position);
    return id;
}
