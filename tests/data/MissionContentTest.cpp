// The shipped missions: every mission can be loaded, restored and reached as the game
// counts them (its goals watch counters the game books, and ask no more than the game can
// give), and the start list fills every active slot.
#include "data/BookedRecords.h"
#include "data/CharacterData.h"
#include "data/CharacterElementData.h"
#include "data/DataTestEngine.h"
#include "data/MissionData.h"
#include "data/MissionDataConfig.h"
#include "data/RecordDataConfig.h"
#include "engine/assets/FieldReader.h"
#include "frame/GlobalStringConst.h"
#include "frame/config/GameGlobalConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

// One line for every goal that watches a value nothing in the game books: its mission can
// never be completed.
std::vector<std::string> GoalsOnUnbookedCounters(const MissionDataConfig& missions) {
    // Faults are collected as text instead of asserted here, so the same check can run over made
    // missions that are expected to fail.
    std::vector<std::string> faults;
    for (const MissionDataConfigElement& mission : missions.ConfigElementList) {
        for (const MissionDataGoalConfig& goal : mission.DataGoalList) {
            // A name missing from the dictionary is a fault as well. The comparison with end() has
            // to come first, since IsBooked is given the value the iterator points to.
            const auto type = GlobalStringConst::RecordDataTypeDic.find(goal.DataType);
            if (type != GlobalStringConst::RecordDataTypeDic.end() &&
                BookedRecords::IsBooked(type->second, goal.Offset)) {
                continue;
            }
            // The entry number is named just for a list record (value type 1) with an offset of 0
            // or more: offset 5 adds "entry 5", while a negative offset names no single entry and
            // a plain value has none.
            const bool entry = goal.DataValueType == 1 && goal.Offset >= 0;
            faults.push_back("mission " + std::to_string(mission.Id) + " watches " + goal.DataType +
                             (entry ? " entry " + std::to_string(goal.Offset) : "") +
                             ", which nothing books");
        }
    }
    return faults;
}

// Both shipped tables are parsed again for each test, on an engine of its own with an empty store,
// so a test may change the store without affecting the others.
class MissionContent : public ::testing::Test {
protected:
    void SetUp() override {
        const DataConfigAsset missions = m_data.Shipped("DataConfig/Mission Data Config");
        m_missions.Load(missions.Reader());
        const DataConfigAsset records = m_data.Shipped("DataConfig/Record Data Config");
        m_records.Load(records.Reader());
    }

    // Searches by name and returns a pointer into m_records, or null when no row has that name.
    // The pointer holds until the table is loaded again.
    const RecordDataConfigElement* RecordRow(const std::string& name) const {
        for (const RecordDataConfigElement& row : m_records.ConfigElementList) {
            if (row.ValueName == name) {
                return &row;
            }
        }
        return nullptr;
    }

    DataTestEngine m_data;
    MissionDataConfig m_missions;
    RecordDataConfig m_records;
};

TEST_F(MissionContent, AboutSixtyMissionsAllRestoredOnLoad) {
    const int count = static_cast<int>(m_missions.ConfigElementList.size());
    EXPECT_GE(count, 50);
    // Ids run from 0 to count - 1 by the loop below, so a count equal to the limit still fits. A
    // list that outgrows it needs RestoredMissionCount raised as well.
    EXPECT_LE(count, MissionData::RestoredMissionCount) << "finished bits of higher ids are not restored";
    // Removing or inserting a row in the middle shifts all later rows away from their ids and
    // fails here; new missions belong at the end.
    for (int id = 0; id < count; ++id) {
        EXPECT_EQ(m_missions.ConfigElementList[static_cast<std::size_t>(id)].Id, id)
            << "ids are list positions";
    }
}

TEST_F(MissionContent, EveryGoalWatchesAPersistedTotalOfItsKindAndGrows) {
    for (const MissionDataConfigElement& mission : m_missions.ConfigElementList) {
        const std::string where = "mission " + std::to_string(mission.Id);
        EXPECT_FALSE(mission.DataGoalList.empty()) << where;
        EXPECT_GT(mission.Rank, 0) << where;
        for (const MissionDataGoalConfig& goal : mission.DataGoalList) {
            // These two checks are ASSERTs because the lines after them dereference `record`; an
            // unknown name ends the test here instead of crashing it.
            ASSERT_TRUE(GlobalStringConst::RecordDataTypeDic.contains(goal.DataType)) << where;
            const RecordDataConfigElement* record = RecordRow(goal.DataType);
            ASSERT_NE(record, nullptr) << where;
            // The mission table repeats the kind that the record table declares, and the two have
            // to agree: the kind decides whether Offset is used.
            EXPECT_EQ(goal.DataValueType, static_cast<int>(record->ValueType))
                << where << " " << goal.DataType;
            EXPECT_TRUE(record->NeedPersisted) << where << ": current-run records restart every run";
            // rfind with start position 0 is a prefix test: "CurCollectItemNum" gives 0 and fails,
            // while a name without the prefix at its start gives npos and passes.
            EXPECT_NE(goal.DataType.rfind("Cur", 0), 0u) << where << " watches " << goal.DataType;
            EXPECT_NE(goal.DataType, "GlobalCoinNum") << where << ": spending would undo progress";
            EXPECT_EQ(goal.Condition, MissionGoalCondition::More) << where;
            EXPECT_GT(goal.Goal, 0) << where;
            // Offset matters for list records alone. From 0 up it is a position, so a list of 5
            // entries allows 4 but not 5; -3 to -1 are accepted as values that are not positions.
            if (goal.DataValueType == 1) {
                EXPECT_GE(goal.Offset, -3) << where;
                EXPECT_LT(goal.Offset, record->ElementNum) << where;
            }
        }
    }
}

TEST_F(MissionContent, EveryGoalWatchesACounterTheGameBooks) {
    // Comparing with an empty list makes a failure print every faulty mission at once rather than
    // stopping at the first.
    EXPECT_EQ(GoalsOnUnbookedCounters(m_missions), std::vector<std::string>{});
}

TEST_F(MissionContent, FoundCharacterGoalsAskForNoMoreCharactersThanThereAreToFind) {
    const DataConfigAsset asset = m_data.Shipped("DataConfig/Character Data Config");
    // Built over an empty store, this record reports as found just the characters a new player
    // begins with.
    const CharacterData characters(&asset);
    int findable = 0;
    for (const auto& character : (*asset.Json)["CharacterList"]) {
        const int id = character["Id"];
        // The bool adds 0 or 1. With 20 characters listed, one of them the special one and another
        // found from the start, 18 remain to be found.
        findable += id != CharacterElementData::SpecialCharacterId && !characters.IsCharacterFinded(id);
    }
    for (const MissionDataConfigElement& mission : m_missions.ConfigElementList) {
        for (const MissionDataGoalConfig& goal : mission.DataGoalList) {
            if (goal.DataType == "GlobalSaveCharacterNum") {
                // Equality is allowed: a goal may ask for the very last character. Adding such a
                // mission or removing a character can both break this bound.
                EXPECT_LE(goal.Goal, findable)
                    << "mission " << mission.Id << " asks for more new characters than there are";
            }
        }
    }
}

TEST_F(MissionContent, TheStartListFillsEverySlotWithDistinctMissions) {
    const MissionConfig& config = GameGlobalConfig::Instance()->GlobalMissionConfig;
    EXPECT_GT(config.MaxActivityNumber, 0);
    EXPECT_GE(static_cast<int>(config.StartMissionIdList.size()), config.MaxActivityNumber);
    // The set drops repeats, so a list such as 0, 1, 1 would give 2 against 3 and fail the size
    // comparison.
    const std::set<int> distinct(config.StartMissionIdList.begin(), config.StartMissionIdList.end());
    EXPECT_EQ(distinct.size(), config.StartMissionIdList.size());
    for (const int id : config.StartMissionIdList) {
        EXPECT_GE(id, 0);
        // A range check is enough to show that the mission exists, because ids equal list
        // positions.
        EXPECT_LT(id, static_cast<int>(m_missions.ConfigElementList.size()));
    }
}

// One goal to be checked. Its row number in the table becomes the mission id, so a row inserted in
// the middle changes the ids expected in the later fault texts.
struct WatchedValue {
    const char* Record;
    int ValueType;
    int Offset;
    // The line the check writes for it; null when something books it.
    const char* Fault;
};

// Shows that the check used on the shipped missions can really fail. The rows cover a plain value,
// an unknown name and both sides of a list: in GlobalColliderObjectDeadNumList entry 4 is booked
// and entry 5 is not, whereas entry 5 of GlobalCrossObjectNumList is.
TEST(MissionBookingCheck, NamesTheMissionAndCounterOfEveryGoalNothingBooks) {
    const std::vector<WatchedValue> cases = {
        {"GlobalDistance", 0, 0, nullptr},
        {"GlobalCollectItemNum", 0, 0, "mission 1 watches GlobalCollectItemNum, which nothing books"},
        {"GlobalDropWaterNum", 0, 0, "mission 2 watches GlobalDropWaterNum, which nothing books"},
        {"CurCollectItemNum", 0, 0, "mission 3 watches CurCollectItemNum, which nothing books"},
        {"NotUsed", 0, 0, "mission 4 watches NotUsed, which nothing books"},
        {"GlobalColliderObjectDeadNumList", 1, 4, nullptr},
        {"GlobalColliderObjectDeadNumList", 1, 5,
         "mission 6 watches GlobalColliderObjectDeadNumList entry 5, which nothing books"},
        {"GlobalColliderObjectDeadNumList", 1, -1, nullptr},
        {"GlobalCrossObjectNumList", 1, 5, nullptr},
        {"GlobalCoinNum", 0, 0, nullptr},
        {"NoSuchRecord", 0, 0, "mission 10 watches NoSuchRecord, which nothing books"},
    };
    nlohmann::json rows = nlohmann::json::array();
    std::vector<std::string> expected;
    for (std::size_t id = 0; id < cases.size(); ++id) {
        const WatchedValue& watched = cases[id];
        // The brace depth matters: a list of pairs that start with a string becomes a JSON object,
        // and the additional pair of braces around the goal makes DataGoalList an array holding
        // one object.
        rows.push_back({{"Id", id},
                        {"LifeCycle", "WholeTime"},
                        {"Rank", 1},
                        {"DataGoalList",
                         {{{"DataType", watched.Record},
                           {"DataValueType", watched.ValueType},
                           {"Offset", watched.Offset},
                           {"Condition", "More"},
                           {"Goal", 10},
                           {"ShowInDes", true}}}}});
        if (watched.Fault != nullptr) {
            expected.emplace_back(watched.Fault);
        }
    }
    // Kept in a named variable because Made stores its address; a temporary passed there would be
    // gone before Load reads it.
    const nlohmann::json json = {{"ConfigElementList", rows}};
    MissionDataConfig missions;
    missions.Load(DataTestEngine::Made(json).Reader());
    // The check walks the missions in list order, so the faults have to match in order as well as
    // in text: missions 1, 2, 3, 4, 6 and 10.
    EXPECT_EQ(GoalsOnUnbookedCounters(missions), expected);
}

} // namespace
