#include "data/DataManager.h"

#include "data/CharacterData.h"
#include "data/GameData.h"
#include "data/RecordData.h"
#include "data/SettingData.h"
#include "data/ThemeData.h"
#include "data/VersionData.h"
#include "engine/assets/Resources.h"
#include "frame/ClassFactory.h"

namespace {

// Slots whose records are not in the game yet stay empty without a complaint.
bool HasRecordClass(DataType type) {
    return type != DataType::PartyData && type != DataType::PopularityData && type != DataType::MissionData &&
           static_cast<int>(type) != 8;
}

template <class T>
T* RecordIn(const std::array<std::unique_ptr<Data>, DataManager::SlotCount>& slots, DataType type) {
    return static_cast<T*>(slots[static_cast<std::size_t>(type)].get());
}

} // namespace

void DataManager::Load(const engine::FieldReader& fields) {
    const engine::FieldReader config = fields.Child("Config");
    const std::vector<std::string> paths = config.Get<std::vector<std::string>>("ConfigArray");
    if (paths.size() != m_configPaths.size()) {
        config.Fail("ConfigArray", "must list " + std::to_string(SlotCount) + " asset paths");
    }
    std::copy(paths.begin(), paths.end(), m_configPaths.begin());
}

bool DataManager::FirstInitData() {
    if (m_initStep >= SlotCount) {
        return true;
    }
    const int step = m_initStep++;
    const auto type = static_cast<DataType>(step);
    if (!HasRecordClass(type)) {
        return false;
    }
    DataConfigAsset& asset = m_configs[static_cast<std::size_t>(step)];
    asset.Path = m_configPaths[static_cast<std::size_t>(step)];
    asset.Json = &engine::Resources::Get().LoadJson(asset.Path);
    m_dataArray[static_cast<std::size_t>(step)] = ClassFactory::CreateData(type, &asset);
    return false;
}

// Every record exists now, so the records that read others are linked to them. The
// data-version conversion of the popularity level, and the popularity a find adds, join
// with the popularity record.
void DataManager::FirstInitEnd() {
    GetCharacterData()->Link({GetThemeData(), [this] { return GetGameData()->HasFinishTutorial; },
                              [this] { return GetGameData()->HasUnhatchEgg; }, [](int) {}});
}

void DataManager::SaveAll() {
    for (const std::unique_ptr<Data>& record : m_dataArray) {
        if (record) {
            record->Save();
        }
    }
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
GameData* DataManager::GetGameData() const {
    return RecordIn<GameData>(m_dataArray, DataType::GameData);
}
VersionData* DataManager::GetVersionData() const {
    return RecordIn<VersionData>(m_dataArray, DataType::VersionData);
}
