// The data manager's start-up, one record per frame, its accessors and SaveAll.
#include "data/DataManager.h"

#include "data/CharacterData.h"
#include "data/GameData.h"
#include "data/RecordData.h"
#include "data/SettingData.h"
#include "data/ThemeData.h"
#include "data/VersionData.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(data->GetVersionData(), nullptr);
    game.Step(3);
    EXPECT_NE(data->GetVersionData(), nullptr);
    EXPECT_EQ(data->GetData(static_cast<DataType>(8)), nullptr);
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
