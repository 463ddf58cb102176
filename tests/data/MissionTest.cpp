// The mission record and the mission state: scoring and refilling the active slots,
// finishing, restarting quick missions, changing a mission (paid or not), and what a
// restart of the game keeps.
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/MissionData.h"
#include "data/MissionStateManager.h"
#include "data/RecordData.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/assets/ContentError.h"
#include "engine/platform/Log.h"
#include "frame/config/GameGlobalConfig.h"
#include "game/StateManager.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// A one-goal mission on an integer record: More by `goal`.
nlohmann::json Mission(const char* lifeCycle, const char* record, int goal, int rank = 1) {
    // The Id written here is 0 in each row, yet the tests address a mission by its place in
    // ConfigElementList: mission 3 is the fourth row. Inserting a row therefore renumbers those
    // after it.
    return {{"Id", 0},
            {"LifeCycle", lifeCycle},
            {"Rank", rank},
            {"DataGoalList",
             {{{"DataType", record},
               {"DataValueType", 0},
               {"Offset", 0},
               {"Condition", "More"},
               {"Goal", goal},
               {"ShowInDes", true}}}}};
}

// `count` quick missions, mission i asking for i + 1 more metres.
nlohmann::json QuickMissions(int count) {
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        // Goals rise with the index, so a run of n metres reaches exactly the first n missions:
        // after 2 metres missions 0 and 1 are reached and mission 2, asking for 3, is not.
        rows.push_back(Mission("QuickGame", "GlobalDistance", i + 1));
    }
    return {{"ConfigElementList", rows}};
}

class MissionTest : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }

    // Boots the game (again, over the same store) and sets the mission slots.
    void Boot(int maxActivity = 3, std::vector<int> start = {0, 1, 2}) {
        // The mission record goes before the game it was built over. The old game is also reset
        // before the next is made, because a plain assignment would construct the new harness
        // while the old one was still alive.
        m_missions.reset();
        m_game.reset();
        // The data directory is the same for each boot of a test, which is what makes a second
        // Boot act as a restart with the stored values kept.
        m_game = std::make_unique<GameHarness>(GameHarness::Options{.DataDir = m_data.Path()});
        m_game->FinishStartUp();
        // The slots are set after start-up, so they hold for records built later through Load.
        // Call Boot first, then Load.
        MissionConfig& config = GameGlobalConfig::Instance()->GlobalMissionConfig;
        config.MaxActivityNumber = maxActivity;
        config.StartMissionIdList = std::move(start);
    }

    MissionData& Load(const nlohmann::json& config) {
        // The configuration is copied into a member because m_asset keeps a pointer to it, and the
        // mission record is given a pointer to m_asset. Passing temporaries on would leave both
        // dangling.
        m_json = config;
        m_asset = DataConfigAsset{"Test/Mission Config", &m_json};
        // This destroys the previous record, so a reference returned by an earlier Load is dead
        // after the next Load or Boot.
        m_missions = std::make_unique<MissionData>(&m_asset);
        return *m_missions;
    }

    RecordData& Records() { return *DataManager::Instance()->GetRecordData(); }

    // Metres add up on one global record and are not cleared between runs: two calls with 60 leave
    // it 120 higher.
    void Run(int metres) { Records().AddValue(RecordDataType::GlobalDistance, metres); }

    // The ids come in slot order, so comparing the result with a list also checks which slot each
    // mission holds.
    std::vector<int> Active(const MissionData& missions) const {
        std::vector<int> ids;
        for (int i = 0; i < missions.GetActivityMissionNumber(); ++i) {
            ids.push_back(missions.GetActivityMissionElementId(i));
        }
        return ids;
    }

    std::vector<int> Scored(const MissionData& missions) const {
        std::vector<int> ids;
        for (int i = 0; i < missions.GetScoreMissionNumber(); ++i) {
            ids.push_back(missions.GetScoreMissionElementId(i));
        }
        return ids;
    }

    MissionState StateOf(const MissionData& missions, int id) const {
        // The element pointer is used unchecked, so the id must name a mission of the loaded list.
        return missions.GetMissionElementData(id)->State;
    }

    // Members are destroyed in reverse order: the mission record first, then the asset and JSON it
    // was built from, then the game, and the directory last. Keep this order when adding fields.
    TempDir m_data;
    std::unique_ptr<GameHarness> m_game;
    nlohmann::json m_json;
    DataConfigAsset m_asset;
    std::unique_ptr<MissionData> m_missions;
};

TEST_F(MissionTest, AFreshStartActivatesTheStartMissionsAndPoolsTheRest) {
    struct Case {
        int MaxActivity;
        std::vector<int> Start;
        std::vector<int> Active;
    };
    // The smaller of the two limits wins. A maximum of 2 keeps the first two of {4, 1, 2}, in the
    // list's order and not sorted; a maximum of 5 with only two start missions fills two slots.
    const std::vector<Case> cases = {
        {3, {0, 1, 2}, {0, 1, 2}},
        {2, {4, 1, 2}, {4, 1}},
        {5, {3, 0}, {3, 0}}, // the start list's length caps the slots
    };
    for (const Case& c : cases) {
        // The cases share one store and each expects a fresh start, so nothing in this loop may
        // save the missions.
        Boot(c.MaxActivity, c.Start);
        MissionData& missions = Load(QuickMissions(6));
        EXPECT_EQ(Active(missions), c.Active);
        for (int id = 0; id < 6; ++id) {
            const bool active = std::find(c.Active.begin(), c.Active.end(), id) != c.Active.end();
            EXPECT_EQ(StateOf(missions, id), active ? MissionState::Listening : MissionState::UnShow) << id;
        }
        // An index past the end of either list gives -1: the scored list is still empty, and the
        // active list is asked for the slot just after its last one.
        EXPECT_EQ(missions.GetScoreMissionElementId(0), -1);
        EXPECT_EQ(missions.GetActivityMissionElementId(static_cast<int>(c.Active.size())), -1);
    }
}

TEST_F(MissionTest, ScoredSlotsAreListedFromTheLastSlotAndRefilledFromThePool) {
    // Missions 0 and 2 want 1 and 3 metres, mission 1 wants 200.
    nlohmann::json config = QuickMissions(5);
    // The goal of 200 keeps the middle slot unreached, which shows that refilling slots 0 and 2
    // leaves slot 1 where it is.
    config["ConfigElementList"][1] = Mission("QuickGame", "GlobalDistance", 200);
    MissionData& missions = Load(config);
    Run(5);
    // The order of the three steps matters: this one marks reached missions as Score,
    // UpdateScoreMission moves them out and refills their slots, and FinishScoreMission turns them
    // into Finish.
    missions.UpdateActivityMissionState();
    EXPECT_EQ(StateOf(missions, 0), MissionState::Score);
    EXPECT_EQ(StateOf(missions, 1), MissionState::Listening);
    EXPECT_EQ(StateOf(missions, 2), MissionState::Score);

    missions.UpdateScoreMission();
    EXPECT_EQ(Scored(missions), (std::vector<int>{2, 0}));
    const std::vector<int> active = Active(missions);
    ASSERT_EQ(active.size(), 3u);
    EXPECT_EQ(active[1], 1);
    for (const int slot : {0, 2}) {
        // The pool holds missions 3 and 4 and the draw may give them in either order, so each slot
        // accepts both and a later check only asks that the two differ.
        EXPECT_TRUE(active[slot] == 3 || active[slot] == 4) << "refilled from the pool: " << active[slot];
        EXPECT_EQ(StateOf(missions, active[slot]), MissionState::Listening);
    }
    EXPECT_NE(active[0], active[2]);
    // Shown missions are the two scored ones plus the three now active.
    EXPECT_EQ(missions.GetShowMissionNumber(), 5);
    // Both scored missions have the default rank 1, so the total is twice the rank 1 amount.
    EXPECT_EQ(missions.GetAllScoreAchieve(), 2 * DataBalance::Instance()->MissionAchieve(1));

    missions.FinishScoreMission();
    EXPECT_EQ(StateOf(missions, 0), MissionState::Finish);
    EXPECT_EQ(StateOf(missions, 2), MissionState::Finish);
}

TEST_F(MissionTest, AnEmptyPoolDropsTheScoredSlotsAndAChangeDoesNothing) {
    MissionData& missions = Load(QuickMissions(3));
    Run(2); // missions 0 (1 m) and 1 (2 m) are reached, 2 (3 m) is not
    missions.UpdateActivityMissionState();
    missions.UpdateScoreMission();
    EXPECT_EQ(Scored(missions), (std::vector<int>{1, 0}));
    // With nothing to refill from, the emptied slots are removed rather than left blank. Mission 2
    // moves from slot 2 to slot 0, which is why the change below aims at slot 0.
    EXPECT_EQ(Active(missions), (std::vector<int>{2}));

    EXPECT_FALSE(missions.CanReplaceMission());
    missions.ReplaceActivityNextMission(0);
    EXPECT_EQ(Active(missions), (std::vector<int>{2}));
    EXPECT_EQ(StateOf(missions, 2), MissionState::Listening);
}

TEST_F(MissionTest, AChangeSwapsTheSlotWithAPoolMissionInPlace) {
    MissionData& missions = Load(QuickMissions(4));
    // Four missions with three active leave only mission 3 in the pool, so the random choice has a
    // single outcome.
    missions.ReplaceActivityNextMission(1);
    EXPECT_EQ(Active(missions), (std::vector<int>{0, 3, 2}));
    EXPECT_EQ(StateOf(missions, 3), MissionState::Listening);
    // The replaced mission goes back to the pool, so the next change can bring it in again.
    EXPECT_EQ(StateOf(missions, 1), MissionState::UnShow);
    missions.ReplaceActivityNextMission(1); // the pool now holds only mission 1
    EXPECT_EQ(Active(missions), (std::vector<int>{0, 1, 2}));
    missions.ReplaceActivityNextMission(7); // no such slot
    EXPECT_EQ(Active(missions), (std::vector<int>{0, 1, 2}));
}

TEST_F(MissionTest, QuickMissionsCountAgainFromTheRunEndWholeTimeMissionsKeepCounting) {
    nlohmann::json config = {
        {"ConfigElementList",
         {Mission("QuickGame", "GlobalDistance", 100), Mission("WholeTime", "GlobalDistance", 100),
          Mission("QuickGame", "GlobalDistance", 500)}}};
    MissionData& missions = Load(config);
    Run(60);
    missions.UpdateActivityMissionState();
    // This moves the starting point of the unscored quick missions to the current distance.
    // Mission 0 then counts only the second 60 metres, while mission 1 counts 60 + 60 = 120 and
    // passes its goal of 100.
    missions.ResetUnScoreActivityMission();
    Run(60);
    missions.UpdateActivityMissionState();
    EXPECT_EQ(StateOf(missions, 0), MissionState::Listening) << "60 m in this run";
    EXPECT_EQ(missions.GetMissionElementData(0)->GetCurGoalState(), 60);
    EXPECT_EQ(StateOf(missions, 1), MissionState::Score) << "120 m over two runs";
    EXPECT_EQ(missions.GetMissionElementData(1)->GetCurGoalState(), 100) << "progress stops at the goal";
    EXPECT_EQ(missions.GetMissionElementData(1)->GetGoal(), 100);
}

TEST_F(MissionTest, ARestartKeepsFinishedMissionsTheActiveListAndWholeTimeProgress) {
    nlohmann::json config = {
        {"ConfigElementList",
         {Mission("QuickGame", "GlobalDistance", 10), Mission("WholeTime", "GlobalDistance", 100),
          Mission("QuickGame", "GlobalDistance", 100), Mission("QuickGame", "GlobalDistance", 900),
          Mission("QuickGame", "GlobalDistance", 900)}}};
    {
        MissionData& missions = Load(config);
        // After 40 metres mission 0 (goal 10) is scored, while missions 1 and 2 stand at 40 of
        // 100.
        Run(40);
        missions.UpdateActivityMissionState();
        missions.UpdateScoreMission();
        missions.FinishScoreMission();
        missions.ResetUnScoreActivityMission();
        // Both records are written: the progress of mission 1 rests on the stored distance as well
        // as on the mission's own start value.
        Records().Save();
        missions.Save();
    }
    // The slot of mission 0 was refilled at random with 3 or 4, so the list is read back here
    // instead of being written out. It must be read before Boot drops the record.
    const std::vector<int> before = Active(*m_missions);
    Boot();
    MissionData& missions = Load(config);
    EXPECT_EQ(Active(missions), before);
    EXPECT_EQ(StateOf(missions, 0), MissionState::Finish);
    EXPECT_EQ(missions.GetMissionElementData(1)->GetCurGoalState(), 40) << "whole-time progress persists";
    EXPECT_EQ(missions.GetMissionElementData(2)->GetCurGoalState(), 0) << "quick missions count from loading";
    // The distance is now 40 + 60 = 100, which just reaches mission 1. Mission 2 lost its first 40
    // metres at the restart and stands at 60.
    Run(60);
    missions.UpdateActivityMissionState();
    EXPECT_EQ(StateOf(missions, 1), MissionState::Score);
    EXPECT_EQ(StateOf(missions, 2), MissionState::Listening);
}

TEST_F(MissionTest, AnEmptyActiveListSavesAndLoads) {
    MissionData& missions = Load(QuickMissions(3));
    Run(10);
    missions.UpdateActivityMissionState();
    missions.UpdateScoreMission();
    missions.FinishScoreMission();
    ASSERT_EQ(missions.GetActivityMissionNumber(), 0);
    missions.Save();
    // The fallback "unset" would come back if Save had left the key out.
    EXPECT_EQ(SecurityPlayerPrefs::GetString("ActivityMissionList", "unset"), "");

    Boot();
    MissionData& again = Load(QuickMissions(3));
    // Boot sets the start list to {0, 1, 2} again, yet the finished missions must not return to
    // the slots.
    EXPECT_EQ(again.GetActivityMissionNumber(), 0);
    for (int id = 0; id < 3; ++id) {
        EXPECT_EQ(StateOf(again, id), MissionState::Finish);
    }
}

TEST_F(MissionTest, TheFinishedSetIsStoredAsThirteenWordsOfBits) {
    MissionData& missions = Load(QuickMissions(40));
    for (const int id : {3, 33, 39}) {
        missions.FinishMission(id);
    }
    missions.Save();
    // A mission's word is its id divided by 32 and its bit the remainder: 3 is bit 3 of word 0, 33
    // is bit 1 of word 1, and 39 is bit 7 of word 1.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MissionFinishStateCache0"), 1 << 3);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MissionFinishStateCache1"), (1 << 1) | (1 << 7));
    // The last word is written although 40 missions fill only the first two.
    EXPECT_TRUE(SecurityPlayerPrefs::HasKey("MissionFinishStateCache12"));
}

// A finished-set word that is no number reads as no mission finished, saying so once.
TEST_F(MissionTest, ADamagedFinishedWordReadsAsNoneFinishedWithOneLogLine) {
    MissionData& missions = Load(QuickMissions(40));
    missions.FinishMission(3);
    missions.FinishMission(33);
    missions.Save();
    SecurityPlayerPrefs::SetString("MissionFinishStateCache0", "zz");
    // Clearing here limits the counts below to what the second load logs.
    engine::Log::Clear();
    MissionData& again = Load(QuickMissions(40));
    EXPECT_EQ(engine::Log::Count("'MissionFinishStateCache0'"), 1u);
    EXPECT_EQ(engine::Log::Lines().size(), 1u);
    // Mission 3 is not in the active list either, so without its finished bit it falls back to
    // UnShow and not to Listening.
    EXPECT_EQ(StateOf(again, 3), MissionState::UnShow) << "word 0 reads as its default, none finished";
    EXPECT_EQ(StateOf(again, 33), MissionState::Finish) << "the other words are kept";
}

// The start list is content: a mission the configuration does not hold stops the load.
TEST_F(MissionTest, AStartListNamingNoMissionStopsNamingTheFileAndField) {
    Boot(3, {0, 1, 999});
    try {
        Load(QuickMissions(6));
        // Reached only when Load returns normally, so a silent load fails the test.
        FAIL() << "loaded";
    } catch (const engine::ContentError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("content/DataConfig/Game Global Config.json"), std::string::npos) << message;
        EXPECT_NE(message.find("field 'StartMissionIdList' names mission 999"), std::string::npos) << message;
    }
}

TEST_F(MissionTest, AWholeTimeMissionDropsItsKeysOnceItLeavesItsSlot) {
    nlohmann::json config = {
        {"ConfigElementList",
         {Mission("WholeTime", "GlobalDistance", 10), Mission("QuickGame", "GlobalDistance", 1)}}};
    // The configuration has two missions, and the default start list would name a third that does
    // not exist and stop the load.
    Boot(2, {0, 1});
    MissionData& missions = Load(config);
    missions.Save();
    // The key is built from the mission id and the index of the goal within it.
    EXPECT_TRUE(SecurityPlayerPrefs::HasKey("Mission0Goal0"));
    EXPECT_FALSE(SecurityPlayerPrefs::HasKey("Mission1Goal0")) << "quick missions keep no start value";
    Run(10);
    missions.UpdateActivityMissionState();
    missions.UpdateScoreMission();
    missions.FinishScoreMission();
    missions.Save();
    EXPECT_FALSE(SecurityPlayerPrefs::HasKey("Mission0Goal0"));
}

// The change through the mission state works on the data manager's mission record.
TEST_F(MissionTest, APaidChangeNeedsThePriceAndSavesCoinsAndMissionsTogether) {
    const int price = DataBalance::Instance()->Config.MissionChangePrice;
    struct Case {
        int Coins;
        bool Paid;
    };
    // The middle case fixes the boundary: coins equal to the price are refused, and the change
    // goes through only with more.
    for (const Case& c : {Case{price - 1, false}, Case{price, false}, Case{price + 5, true}}) {
        Boot();
        MissionData* missions = DataManager::Instance()->GetMissionData();
        ASSERT_NE(missions, nullptr);
        const std::vector<int> before = Active(*missions);
        Records().SetGlobalCoinNum(c.Coins);
        EXPECT_EQ(StateManager::Instance()->MissionState->PayReplaceMission(0), c.Paid) << c.Coins;
        EXPECT_EQ(Records().GlobalCoinNum(), c.Paid ? c.Coins - price : c.Coins);
        // Two truth values are compared: slot 0 must change when the change was paid and must stay
        // when it was refused.
        EXPECT_EQ(Active(*missions)[0] != before[0], c.Paid);
        if (c.Paid) {
            // The test calls no Save, so values found in the store were written by the paid change
            // itself.
            EXPECT_EQ(SecurityPlayerPrefs::GetInt("GlobalCoinNum"), c.Coins - price);
            EXPECT_EQ(SecurityPlayerPrefs::GetString("ActivityMissionList"),
                      std::to_string(Active(*missions)[0]) + "," + std::to_string(Active(*missions)[1]) +
                          "," + std::to_string(Active(*missions)[2]));
        }
    }
}

} // namespace
