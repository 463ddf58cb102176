// The shipped missions: every mission can be loaded, restored and reached as the game
// counts them, and the start list fills every active slot.
#include "data/DataTestEngine.h"
#include "data/MissionData.h"
#include "data/MissionDataConfig.h"
#include "data/RecordDataConfig.h"
#include "engine/assets/FieldReader.h"
#include "frame/GlobalStringConst.h"
#include "frame/config/GameGlobalConfig.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

class MissionContent : public ::testing::Test {
protected:
    void SetUp() override {
        const DataConfigAsset missions = m_data.Shipped("DataConfig/Mission Data Config");
        m_missions.Load(missions.Reader());
        const DataConfigAsset records = m_data.Shipped("DataConfig/Record Data Config");
        m_records.Load(records.Reader());
    }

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
    EXPECT_LE(count, MissionData::RestoredMissionCount) << "finished bits of higher ids are not restored";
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
            ASSERT_TRUE(GlobalStringConst::RecordDataTypeDic.contains(goal.DataType)) << where;
            const RecordDataConfigElement* record = RecordRow(goal.DataType);
            ASSERT_NE(record, nullptr) << where;
            EXPECT_EQ(goal.DataValueType, static_cast<int>(record->ValueType))
                << where << " " << goal.DataType;
            EXPECT_TRUE(record->NeedPersisted) << where << ": current-run records restart every run";
            EXPECT_NE(goal.DataType.rfind("Cur", 0), 0u) << where << " watches " << goal.DataType;
            EXPECT_NE(goal.DataType, "GlobalCoinNum") << where << ": spending would undo progress";
            EXPECT_EQ(goal.Condition, MissionGoalCondition::More) << where;
            EXPECT_GT(goal.Goal, 0) << where;
            if (goal.DataValueType == 1) {
                EXPECT_GE(goal.Offset, -3) << where;
                EXPECT_LT(goal.Offset, record->ElementNum) << where;
            }
        }
    }
}

TEST_F(MissionContent, TheStartListFillsEverySlotWithDistinctMissions) {
    const MissionConfig& config = GameGlobalConfig::Instance()->GlobalMissionConfig;
    EXPECT_GT(config.MaxActivityNumber, 0);
    EXPECT_GE(static_cast<int>(config.StartMissionIdList.size()), config.MaxActivityNumber);
    const std::set<int> distinct(config.StartMissionIdList.begin(), config.StartMissionIdList.end());
    EXPECT_EQ(distinct.size(), config.StartMissionIdList.size());
    for (const int id : config.StartMissionIdList) {
        EXPECT_GE(id, 0);
        EXPECT_LT(id, static_cast<int>(m_missions.ConfigElementList.size()));
    }
}

} // namespace
