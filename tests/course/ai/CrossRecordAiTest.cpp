// Counting passed obstacles on the real records: once per spawn, 15 behind the runner,
// nothing before the first tick.
#include "course/ai/CrossRecordAi.h"

#include "course/ai/CourseLeader.h"
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "pools/PrefabElement.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// The entry of the meteor in the lists of obstacles passed.
constexpr int MeteorEntry = 1;

class CrossRecordAiTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_game.FinishStartUp();
        // The tests compare the count with absolute numbers, so it has to start from 0.
        Records().ResetUnPersistedData();
        engine::GameObject* meteor = m_game.World().CreateGameObject("meteor");
        // The element is filled by hand and never goes through a pool; the tests call Reset on the
        // AI themselves where a new spawn is meant.
        m_element.CacheObj = meteor;
        m_element.CacheTransform = &meteor->GetTransform();
        m_leader = &m_game.World().CreateGameObject("leader")->GetTransform();
        SetCourseLeaderTransform(m_leader);
    }

    static RecordData& Records() { return *DataManager::Instance()->GetRecordData(); }
    static int Passed() {
        return Records().GetIntArrayValue(RecordDataType::CurCrossObjectNumList, MeteorEntry);
    }
    // The meteor is left at the origin in the test that uses this, so leaderX is directly the
    // distance by which the meteor lies behind the runner.
    void Tick(CrossRecordAi& ai, float leaderX) {
        m_leader->SetPosition({leaderX, 0.0f, 0.0f});
        ai.Update();
    }

    // Declared first and so destroyed last: the element and the leader refer to objects in this
    // game's world.
    GameHarness m_game;
    PrefabElement m_element;
    engine::Transform* m_leader = nullptr;
};

TEST_F(CrossRecordAiTest, AMeteorCountsOncePerSpawnFifteenBehindTheRunner) {
    CrossRecordAi ai(&m_element, TagType::Meteor);
    // 14 is still inside the limit of 15, and 15.5 is the first position past it.
    Tick(ai, 14.0f);
    EXPECT_EQ(Passed(), 0);
    Tick(ai, 15.5f);
    EXPECT_EQ(Passed(), 1);
    Tick(ai, 40.0f);
    EXPECT_EQ(Passed(), 1) << "once per spawn";

    // Reset stands for the next spawn and arms the counter again. The meteor is already 60 behind,
    // so the very next tick counts it.
    ai.Reset();
    Tick(ai, 60.0f);
    EXPECT_EQ(Passed(), 2) << "the next spawn counts again";
    Tick(ai, 70.0f);
    EXPECT_EQ(Passed(), 2);
}

TEST_F(CrossRecordAiTest, WithoutARunnerNothingIsCounted) {
    SetCourseLeaderTransform(nullptr);
    CrossRecordAi ai(&m_element, TagType::Meteor);
    // Far enough behind to count at once if there were a runner. Two updates cover the first tick
    // as well as a later one.
    m_element.CacheTransform->SetPosition({-500.0f, 0.0f, 0.0f});
    ai.Update();
    ai.Update();
    EXPECT_EQ(Passed(), 0);
}

} // namespace
