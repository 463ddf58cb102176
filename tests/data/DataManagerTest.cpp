// The data manager's start-up, one record per frame, its accessors and SaveAll.
#include "data/DataManager.h"

#include "data/CharacterData.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/MissionState.h"
#include "data/RecordData.h"
#include "data/SettingData.h"
#include "data/ThemeData.h"
#include "data/VersionData.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <vector>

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

MissionData& Missions() {
    return *static_cast<MissionData*>(DataManager::Instance()->GetData(DataType::MissionData));
}

std::vector<int> ActiveMissions() {
    std::vector<int> ids;
    for (int i = 0; i < Missions().GetActivityMissionNumber(); ++i) {
        ids.push_back(Missions().GetActivityMissionElementId(i));
    }
    return ids;
}

// The mission and version records are written by nothing else, so a SaveAll that left
// them out would lose a run's missions and repeat the version rise at every start.
TEST(DataManagerSave, SaveAllWritesTheMissionAndVersionRecords) {
    TempDir data;
    std::vector<int> active;
    int finished = -1;
    {
        GameHarness game({.DataDir = data.Path()});
        game.FinishStartUp();
        ASSERT_TRUE(DataManager::Instance()->GetVersionData()->FirstChangeVersion()) << "a fresh store";
        ASSERT_TRUE(Missions().CanReplaceMission());
        const std::vector<int> start = ActiveMissions();
        Missions().ReplaceActivityNextMission(0);
        active = ActiveMissions();
        ASSERT_NE(active, start);
        finished = start[0];
        Missions().FinishMission(finished);
        DataManager::Instance()->GetVersionData()->SetTransPopularityLevel(5);
        DataManager::Instance()->SaveAll();
        game.Step();
    }
    GameHarness again({.DataDir = data.Path()});
    again.FinishStartUp();
    EXPECT_EQ(ActiveMissions(), active);
    EXPECT_EQ(Missions().GetMissionElementData(finished)->State, MissionState::Finish);
    const VersionData* version = DataManager::Instance()->GetVersionData();
    EXPECT_FALSE(version->FirstChangeVersion()) << "the raised version was stored";
    EXPECT_EQ(version->LastVersion(), 0);
    EXPECT_EQ(version->TransPopularityLevel(), 5);
}

} // namespace
