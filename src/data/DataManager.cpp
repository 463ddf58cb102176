/*
 * Builds the player's records one slot at a time, links them, and hands them out by type. Load
 * fixes the asset path of each slot, repeated FirstInitData calls create the records, and
 * FirstInitEnd then joins those that depend on each other. The slot number is the DataType value
 * throughout, so paths, configurations and records share one index.
 */
#include "data/DataManager.h"

#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/PartyData.h"
#include "data/PartyDraw.h"
#include "data/PopularityData.h"
#include "data/RecordData.h"
#include "data/SettingData.h"
#include "data/ThemeData.h"
#include "data/VersionData.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "frame/ClassFactory.h"
#include "frame/context/GameContext.h"

#include <stdexcept>
#include <string>

namespace {

// The cast is not checked at run time, so T must be the class registered for that type. A slot not
// yet filled gives null.
template <class T>
T* RecordIn(const std::array<std::unique_ptr<Data>, DataManager::SlotCount>& slots, DataType type) {
    return static_cast<T*>(slots[static_cast<std::size_t>(type)].get());
}

} // namespace

void DataManager::Load(const engine::FieldReader& fields) {
    const engine::FieldReader config = fields.Child("Config");
    const std::vector<std::string> paths = config.Get<std::vector<std::string>>("ConfigArray");
    // Entry i becomes the path of slot i, so order matters as much as length. The copy below
    // writes every listed path into a fixed-size array, which a longer list would overrun.
    if (paths.size() != m_configPaths.size()) {
        config.Fail("ConfigArray", "must list " + std::to_string(SlotCount) + " asset paths");
    }
    std::copy(paths.begin(), paths.end(), m_configPaths.begin());
}

// Handles one slot per call and returns true only on a call made after the last slot was handled,
// so the caller repeats it until then.
bool DataManager::FirstInitData() {
    if (m_initStep >= SlotCount) {
        return true;
    }
    // The step advances before the test for 8 below; otherwise that early return would meet the
    // same slot on every later call. At step 8 the counter becomes 9 and slot 8 stays empty.
    const int step = m_initStep++;
    const auto type = static_cast<DataType>(step);
    if (static_cast<int>(type) == 8) {
        return false;
    }
    // The entry lives in the manager because a record keeps the pointer to its configuration.
    DataConfigAsset& asset = m_configs[static_cast<std::size_t>(step)];
    asset.Path = m_configPaths[static_cast<std::size_t>(step)];
    asset.Json = &GameContext::Current().Engine().GetResources().LoadJson(asset.Path);
    m_dataArray[static_cast<std::size_t>(step)] = ClassFactory::CreateData(type, &asset);
    return false;
}

// The data-version conversion: the popularity level reached under the old version's
// rules is carried over. Nothing is written here; the next SaveAll stores it. Every
// record exists now, so the records that read others are linked to them too, and the
// stored character ids are checked against the character configuration.
void DataManager::FirstInitEnd() {
    VersionData* version = GetVersionData();
    PopularityData* popularity = GetPopularityData();
    // This must precede InitVersionData, which receives the carried level. For example, under old
    // version 0 with 100 points per level, 250 points carry over level 3.
    if (version->FirstChangeVersion()) {
        version->SetTransPopularityLevel(DataBalance::Instance()->PupularityLevelByVersion(
            version->LastVersion(), popularity->PopularityValue()));
    }
    popularity->InitVersionData(version->Version(), version->LastVersion(), version->TransPopularityLevel());
    // The callbacks look up the game record when called, not now; gained points are saved at once.
    GetCharacterData()->Link({GetThemeData(), [this] { return GetGameData()->HasFinishTutorial; },
                              [this] { return GetGameData()->HasUnhatchEgg; },
                              [popularity](int points) {
                                  popularity->AddPopularity(points);
                                  popularity->Save();
                              }});
    GetGameData()->CheckCharacterIds(*GetCharacterData());
    GetPartyData()->CheckCharacterIds(*GetCharacterData());
}

// Needs the theme, character and party records, as all three are dereferenced.
void DataManager::ChangeToNextParty() {
    PartyDraw(*GetThemeData(), *GetCharacterData()).ChangeToNextParty(*GetPartyData());
}

void DataManager::SaveAll() {
    for (const std::unique_ptr<Data>& record : m_dataArray) {
        // Empty slots, such as 8, are passed over.
        if (record) {
            record->Save();
        }
    }
}

// Throws for a type outside the slots but returns null for an empty one; the manager keeps
// ownership.
Data* DataManager::GetData(DataType type) const {
    const int slot = static_cast<int>(type);
    if (slot < 0 || slot >= SlotCount) {
        throw std::out_of_range("DataManager::GetData: data type " + std::to_string(slot) +
                                " is outside the record slots 0 to " + std::to_string(SlotCount - 1));
    }
    return m_dataArray[static_cast<std::size_t>(slot)].get();
}

SettingData* DataManager::GetSettingData() const {
    return RecordIn<SettingData>(m_dataArray, DataType::SettingData);
}
ThemeData* DataManager::GetThemeData() const {
    return RecordIn<ThemeData>(m_dataArray, DataType::ThemeData);
}
CharacterData* DataManager::GetCharacterData() const {
    return RecordIn<CharacterData>(m_dataArray, DataType::CharacterData);
}
RecordData* DataManager::GetRecordData() const {
    return RecordIn<RecordData>(m_dataArray, DataType::RecordData);
}
PartyData* DataManager::GetPartyData() const {
    return RecordIn<PartyData>(m_dataArray, DataType::PartyData);
}
PopularityData* DataManager::GetPopularityData() const {
    return RecordIn<PopularityData>(m_dataArray, DataType::PopularityData);
}
GameData* DataManager::GetGameData() const {
    return RecordIn<GameData>(m_dataArray, DataType::GameData);
}
MissionData* DataManager::GetMissionData() const {
    return RecordIn<MissionData>(m_dataArray, DataType::MissionData);
}
VersionData* DataManager::GetVersionData() const {
    return RecordIn<VersionData>(m_dataArray, DataType::VersionData);
}
