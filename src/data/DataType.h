// The ten record slots of the data manager; 8 is a value nothing uses.
#pragma once

enum class DataType {
    SettingData,
    ThemeData,
    CharacterData,
    RecordData,
    PartyData,
    PopularityData,
    GameData,
    MissionData,
    VersionData = 9,
    DataTypeCount,
};
