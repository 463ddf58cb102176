// The data manager's start-up, one record per frame, the data-version conversion and the
// check of the stored character ids at its end, its accessors and their slots, the slot
// bounds, SaveAll, and the popularity a character find adds.
#include "data/DataManager.h"

#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/MissionState.h"
#include "data/PartyData.h"
#include "data/PopularityData.h"
#include "data/RecordData.h"
#include "data/SettingData.h"
#include "data/ThemeData.h"
#include "data/VersionData.h"
#include "engine/platform/PrefStore.h"
#include "support/GameHarness.h"
#include "support/StartUpFrames.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The record step starts in frame 4 (after the texture cache's frames) and creates slot
// k in frame 4 + k.
TEST(DataManagerStartUp, CreatesOneRecordPerFrameInSlotOrder) {
    GameHarness game;
    game.Step(4 + TextureCacheLoadingFrames());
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

// A stored character the configuration does not list would fail the hub's first look-up:
// the start-up reads each as its default before any screen asks.
TEST(DataManagerStartUp, StoredCharactersTheConfigurationDoesNotListReadAsTheirDefaults) {
    TempDir data;
    {
        engine::PrefStore store(data.Path() / "prefs.db");
        store.SetInt("HasFinishTutorial", 1);
        store.SetInt("SelectCharacter", 99999);
        store.SetInt("UnhatchCharacterId", 99999);
        store.SetString("PartyCharacterIdArray", "20,99999,30");
    }
    GameHarness game({.DataDir = data.Path()});
    game.FinishStartUp();
    const DataManager& records = *DataManager::Instance();
    EXPECT_EQ(records.GetGameData()->SelectCharacterId, DataBalance::Instance()->Config.FirstStartCharacter);
    EXPECT_EQ(records.GetGameData()->UnhatchCharacterId, 620);
    EXPECT_EQ(records.GetPartyData()->GetCharacterId(1), -1);
    EXPECT_EQ(engine::Log::Count("is damaged"), 3u);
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

// The shipped balance: 300 points a level under the first data version's rule; under the
// list rule of version 1 level 1 takes 300 more points, level 2 400, level 3 500, level 4
// 650 and level 5 800. The shipped data version is 1 and a fresh player starts with 200.
TEST(DataManagerStartUp, TheEndOfLoadingCarriesThePopularityLevelOverFromTheOldVersion) {
    {
        GameHarness game;
        game.Step();
        const BalanceConfig& balance = DataBalance::Instance()->Config;
        ASSERT_EQ(balance.PopularityLevelPara1, 300);
        ASSERT_EQ(balance.PopularityLevelParaValueList,
                  (std::vector<int>{0, 300, 400, 500, 650, 800, 1000, 1250, 1500, 1800, 2200, 2600, 3000}));
    }
    struct Case {
        const char* Name;
        std::optional<int> StoredVersion;
        std::optional<int> StoredTransLevel;
        std::optional<int> StoredPopularity;
        int TransLevel;
        int Level;
        int Goal;
        int Cur;
    };
    const std::vector<Case> cases = {
        // Level 1 of the old rule holds although the list rule gives level 0; progress runs
        // from the old total for level 1 (0) to the list's total for level 2 (700).
        {"fresh store", std::nullopt, std::nullopt, std::nullopt, 1, 1, 700, 200},
        // 1000 old points were level 4: held over the list rule's level 2, from the old
        // total 900 for level 4 to the list's 2650 for level 5.
        {"stored by version 0", 0, std::nullopt, 1000, 4, 4, 1750, 100},
        {"stored by version 0 over a stale level", 0, 9, 1000, 4, 4, 1750, 100},
        // No rise: the level stored at the last rise is kept, not worked out again.
        {"stored by version 1", 1, 3, 1000, 3, 3, 1250, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir data;
        {
            engine::PrefStore store(data.Path() / "prefs.db");
            if (c.StoredVersion) {
                store.SetInt("GameDataVersion", *c.StoredVersion);
                store.SetInt("GameDataLastVersion", 0);
            }
            if (c.StoredTransLevel) {
                store.SetInt("GameDataTransPopularityLevel", *c.StoredTransLevel);
            }
            if (c.StoredPopularity) {
                store.SetInt("PopularityValue", *c.StoredPopularity);
            }
        }
        GameHarness game({.DataDir = data.Path()});
        game.FinishStartUp();
        const DataManager* records = DataManager::Instance();
        EXPECT_EQ(records->GetVersionData()->TransPopularityLevel(), c.TransLevel);
        const PopularityData* popularity = records->GetPopularityData();
        EXPECT_EQ(popularity->PopularityLevel(), c.Level);
        EXPECT_EQ(popularity->NextPopularityLevelGoal(), c.Goal);
        EXPECT_EQ(popularity->NextPopularityLevelCur(), c.Cur);
        if (!c.StoredTransLevel) {
            EXPECT_FALSE(game.Engine().Prefs().HasKey("GameDataTransPopularityLevel"))
                << "the next SaveAll stores the conversion";
        }
    }
}

// The tutorial's character caught by a new player: the popularity it adds is saved at
// once, so it survives a game closed before the next SaveAll.
TEST(DataManagerFind, FindingACharacterAddsPopularityAndSavesIt) {
    TempDir data;
    int popularity = 0;
    {
        GameHarness game({.DataDir = data.Path()});
        game.FinishStartUp();
        DataManager* records = DataManager::Instance();
        const int id = DataBalance::Instance()->Config.FirstFindCharacter;
        ASSERT_FALSE(records->GetCharacterData()->IsCharacterFinded(id));
        const int before = records->GetPopularityData()->PopularityValue();
        records->GetCharacterData()->FindCharacter(id);
        popularity = records->GetPopularityData()->PopularityValue();
        EXPECT_GT(popularity, before);
        EXPECT_EQ(game.Engine().Prefs().GetInt("PopularityValue", -1), popularity);
        game.Step();
    }
    GameHarness again({.DataDir = data.Path()});
    again.FinishStartUp();
    EXPECT_EQ(DataManager::Instance()->GetPopularityData()->PopularityValue(), popularity);
}

} // namespace
