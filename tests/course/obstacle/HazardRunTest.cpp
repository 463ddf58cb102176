// A chomper and a crab of the shipped templates, put on the course ahead of the runner in a
// run opened with the development switch and god mode on: the chomper turns to face the
// runner, bites as the queue nears and withers; the crab walks off its spot once the queue
// nears, and is gone once the queue has crushed it or left it behind. The chomper is
// counted as passed.
#include "course/package/ChomperPackage.h"
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "frame/config/GameGlobalConfig.h"
#include "pools/PoolManager.h"
#include "pools/SpawnPool.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

constexpr int Frames = 6 * 60;
// The entry of the chomper in the lists of obstacles passed.
constexpr int ChomperEntry = 5;

int Passed(int entry) {
    return DataManager::Instance()->GetRecordData()->GetIntArrayValue(RecordDataType::CurCrossObjectNumList,
                                                                      entry);
}

TEST(HazardRun, AChomperAndACrabAheadOfTheRunnerActOnTheRealCourse) {
    GameHarness game({.TutorialFinished = true, .FirstScene = SceneType::RunScene});
    ASSERT_TRUE(StepToPlay(game.Engine()));
    GameGlobalConfig::Instance()->GlobalGode = true;
    const engine::Transform& leader = *MainManager::Instance()->Character->Controller.Transform;
    SpawnPool& obstacles = *PoolManager::Instance()->GetSpawnPool(ObjectType::Obstacle);
    const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
    const float x = leader.Position().x + 150.0f;
    PrefabElement* chomper = obstacles.Load("chomper", {x, 0.0f, leader.Position().z}, upright);
    PrefabElement* crab = obstacles.Load("crab", {x + 30.0f, 0.0f, leader.Position().z + 3.0f}, upright);
    ASSERT_NE(chomper, nullptr);
    ASSERT_NE(crab, nullptr);
    const int chompersBefore = Passed(ChomperEntry);
    const ChomperAi& ai = dynamic_cast<ChomperPackage&>(*chomper->Package).GetAi();
    bool faced = false;
    bool withered = false;
    bool walked = false;
    for (int frame = 0; frame < Frames; ++frame) {
        game.Step();
        const float ahead = chomper->CacheTransform->Position().x - leader.Position().x;
        if (ai.Started() && !ai.IsDead() && ahead > 20.0f) {
            faced = faced || std::abs(std::remainder(chomper->CacheTransform->EulerAngles().y + 90.0f,
                                                     360.0f)) < 30.0f;
        }
        withered = withered || ai.IsDead();
        if (crab->State) {
            walked = walked || std::abs(crab->CacheTransform->GetChild(1)->LocalPosition().z) > 1.0f;
        }
    }
    EXPECT_TRUE(faced) << "the chomper ahead faces the runner";
    EXPECT_TRUE(withered) << "the chomper bit and withered";
    EXPECT_TRUE(walked) << "the crab walked";
    EXPECT_GT(Passed(ChomperEntry), chompersBefore);
    EXPECT_FALSE(crab->State) << "the queue crushed the crab or left it behind";
}

} // namespace
