/*
 * Fills the class factory's tables so that records, record elements and mission goals can be made
 * from a number instead of a class name. It only registers classes; no record is created here.
 * DataManager later asks the factory for a record by DataType while it works through its slots, so
 * this has to run before that loading starts.
 */
#include "data/DataClasses.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/MissionIntArrayDataGoal.h"
#include "data/MissionIntDataGoal.h"
#include "data/PartyData.h"
#include "data/PopularityData.h"
#include "data/RecordData.h"
#include "data/RecordDataIntArrayElement.h"
#include "data/RecordDataIntElement.h"
#include "data/SettingData.h"
#include "data/ThemeData.h"
#include "data/VersionData.h"
#include "engine/core/ComponentRegistry.h"
#include "frame/ClassFactory.h"

void RegisterDataClasses(ClassFactory& factory) {
    auto& records = factory.Datas;
    records.Register<SettingData>(static_cast<int>(DataType::SettingData));
    records.Register<ThemeData>(static_cast<int>(DataType::ThemeData));
    records.Register<CharacterData>(static_cast<int>(DataType::CharacterData));
    records.Register<RecordData>(static_cast<int>(DataType::RecordData));
    records.Register<PartyData>(static_cast<int>(DataType::PartyData));
    records.Register<PopularityData>(static_cast<int>(DataType::PopularityData));
    records.Register<GameData>(static_cast<int>(DataType::GameData));
    records.Register<MissionData>(static_cast<int>(DataType::MissionData));
    records.Register<VersionData>(static_cast<int>(DataType::VersionData));

    // These keys are plain numbers, separate from DataType: 0 selects the single-int class and 1
    // the int-array class, and the mission goals below follow the same pairing.
    factory.RecordDataElements.Register<RecordDataIntElement>(0);
    factory.RecordDataElements.Register<RecordDataIntArrayElement>(1);

    factory.MissionGoals.Register<MissionIntDataGoal>(0);
    factory.MissionGoals.Register<MissionIntArrayDataGoal>(1);

    engine::ComponentRegistry::Register<DataManager>("DataManager");
}
