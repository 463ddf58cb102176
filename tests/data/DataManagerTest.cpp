// The data manager's start-up, one record per frame, its accessors and their slots,
// the slot bounds and SaveAll.
#include "data/DataManager.h"

#include "data/CharacterData.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/PartyData.h"
#include "data/PopularityData.h"
#include "data/RecordData.h"
#include "data/SettingData.h"
#include "data/ThemeData.h"
#include "data/VersionData.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// The record step starts in frame 4 and creates slot k in frame 4 + k.
TEST(DataManagerStartUp, CreatesOneRecordPerFrameInSlotOrder) {
    GameHarness game;
    game.Step(4);
    DataManager* data = DataManager::Instance();
    EXPECT_NE(data->GetSettingData(), nullptr);
    EXPECT_EQ(data->GetThemeData(), nullptr) << "an accessor before its record exists gives nothing";
    game.Step(2);
    EXPECT_NE(data->GetCharacterData(), nullptr);
    EXPECT_EQ(data->GetRecordData(), nullptr);
    game.Step(4);
    EXPECT_NE(data->GetGameData(), nullptr);
    EXPECT_EQ(data->GetMissionData(), nullptr);
    game.Step(3);
    EXPECT_NE(data->GetMissionData(), nullptr);
    EXPECT_NE(data->GetVersionData(), nullptr);
    EXPECT_EQ(data->GetData(static_cast<DataType>(8)), nullptr);
}

TEST(DataManagerAccessors, EachTypedAccessorHandsOutTheRecordOfItsSlot) {
    GameHarness game;
    game.FinishStartUp();
    const DataManager& data = *DataManager::Instance();
    struct Case {
        DataType Type;
        Data* Typed;
    };
    const Case cases[] = {
        {DataType::SettingData, data.GetSettingData()},
        {DataType::ThemeData, data.GetThemeData()},
        {DataType::CharacterData, data.GetCharacterData()},
        {DataType::RecordData, data.GetRecordData()},
        {DataType::PartyData, data.GetPartyData()},
        {DataType::PopularityData, data.GetPopularityData()},
        {DataType::GameData, data.GetGameData()},
        {DataType::MissionData, data.GetMissionData()},
        {DataType::VersionData, data.GetVersionData()},
    };
    for (const Case& c : cases) {
        EXPECT_NE(c.Typed, nullptr) << "slot " << static_cast<int>(c.Type);
        EXPECT_EQ(c.Typed, data.GetData(c.Type)) << "slot " << static_cast<int>(c.Type);
    }
}

TEST(DataManagerAccessors, ATypeOutsideTheSlotsIsRefused) {
    GameHarness game;
    game.FinishStartUp();
    const DataManager& data = *DataManager::Instance();
    for (const int outside : {-1, DataManager::SlotCount, DataManager::SlotCount + 1, 1000}) {
        try {
            data.GetData(static_cast<DataType>(outside));
            ADD_FAILURE() << "data type " << outside << " was accepted";
        } catch (const std::out_of_range& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr("data type " + std::to_string(outside)));
        }
    }
    EXPECT_NE(data.GetData(DataType::VersionData), nullptr) << "the last slot is inside";
}

TEST(DataManagerStartUp, FinishedRecordStepKeepsReportingDoneAndCreatesNothing) {
    GameHarness game;
    game.FinishStartUp();
    DataManager* data = DataManager::Instance();
    RecordData* records = data->GetRecordData();
    EXPECT_TRUE(data->FirstInitData());
    EXPECT_TRUE(data->FirstInitData());
    EXPECT_EQ(data->GetRecordData(), records);
}

TEST(DataManagerSave, SaveAllWritesEveryRecordAndTheNextStartReadsThem) {
    TempDir data;
    {
        GameHarness game({.DataDir = data.Path()});
        game.FinishStartUp();
        DataManager* records = DataManager::Instance();
        records->GetRecordData()->SetValue(RecordDataType::GlobalCoinNum, 4321);
        records->GetGameData()->HasFinishTutorial = true;
        records->SaveAll();
        game.Step();
    }
    GameHarness again({.DataDir = data.Path()});
    again.FinishStartUp();
    EXPECT_EQ(DataManager::Instance()->GetRecordData()->GetIntValue(RecordDataType::GlobalCoinNum), 4321);
    EXPECT_EQ(again.World().ActiveScene().Name(), "EduScene");
}

} // namespace
