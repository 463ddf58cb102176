// The owner of the player's records for the whole application: one slot per DataType,
// created one per frame at start-up from the configuration assets of DataConfig, handed
// out by typed accessors and saved together by SaveAll.
#pragma once

#include "data/Data.h"
#include "frame/observers/PersistentSingleton.h"

#include <array>
#include <memory>
#include <string>

class CharacterData;
class GameData;
class MissionData;
class PartyData;
class PopularityData;
class RecordData;
class SettingData;
class ThemeData;
class VersionData;

class DataManager final : public PersistentSingleton<DataManager> {
public:
    static constexpr int SlotCount = static_cast<int>(DataType::DataTypeCount);

    // Reads DataConfig: the asset path of each record's configuration, by slot.
    void Load(const engine::FieldReader& fields);

    void FirstInitStart() {}
    // Creates and loads the record of the next slot; true once every slot is done.
    bool FirstInitData();
    // The data-version conversion and the check of the stored character ids, once every
    // record exists.
    void FirstInitEnd();
    // Saves every record in slot order, skipping the empty slot 8.
    void SaveAll();
    // Draws the contestants of the next party, starts it and saves the party record.
    void ChangeToNextParty();

    // The record of a slot, untyped; null before it is created and for slot 8. A type
    // outside the slots is a caller's mistake: std::out_of_range.
    Data* GetData(DataType type) const;
    SettingData* GetSettingData() const;
    ThemeData* GetThemeData() const;
    CharacterData* GetCharacterData() const;
    RecordData* GetRecordData() const;
    PartyData* GetPartyData() const;
    PopularityData* GetPopularityData() const;
    GameData* GetGameData() const;
    MissionData* GetMissionData() const;
    VersionData* GetVersionData() const;

private:
    std::array<std::string, SlotCount> m_configPaths;
    std::array<DataConfigAsset, SlotCount> m_configs;
    std::array<std::unique_ptr<Data>, SlotCount> m_dataArray;
    int m_initStep = 0;
};
