// The chompers and crabs of the shipped course, in a run opened with the development switch
// and god mode on: a chomper the runner nears turns to face it, bites and withers; a crab
// the runner nears walks off its spot. Both are counted as passed.
#include "course/package/ChomperPackage.h"
#include "course/package/CrabPackage.h"
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "frame/config/GameGlobalConfig.h"
#include "pools/PoolManager.h"
#include "pools/PrefabPool.h"
#include "pools/SpawnPool.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int FramesPerSecond = 60;
constexpr int MaxSeconds = 240;
// The entries of the chomper and the crab in the lists of obstacles passed.
constexpr int ChomperEntry = 5;
constexpr int CrabEntry = 4;

class HazardRun : public ::testing::Test {
protected:
    HazardRun() : m_game({.TutorialFinished = true, .FirstScene = SceneType::RunScene}) {}

    template <class Each>
    static void ForShown(const char* pool, Each each) {
        const PrefabPool* copies =
            PoolManager::Instance()->GetSpawnPool(ObjectType::Obstacle)->GetPrefabPool(pool);
        ASSERT_NE(copies, nullptr) << pool;
        for (const auto& element : copies->ElementArray()) {
            if (element->State) {
                each(*element);
            }
        }
    }
    static int Passed(int entry) {
        return DataManager::Instance()->GetRecordData()->GetIntArrayValue(
            RecordDataType::CurCrossObjectNumList, entry);
    }

    GameHarness m_game;
};

TEST_F(HazardRun, ChompersBiteAndWitherAndCrabsWalkOnTheRealCourse) {
    ASSERT_TRUE(StepToPlay(m_game.Engine()));
    GameGlobalConfig::Instance()->GlobalGode = true;
    bool faced = false;
    bool withered = false;
    bool walked = false;
    for (int second = 0; second < MaxSeconds && !(faced && withered && walked); ++second) {
        for (int frame = 0; frame < FramesPerSecond; ++frame) {
            m_game.Step();
            const float leaderX = MainManager::Instance()->Character->Controller.Transform->Position().x;
            ForShown("chomper", [&](PrefabElement& element) {
                const ChomperAi& ai = dynamic_cast<ChomperPackage&>(*element.Package).GetAi();
                const engine::Transform& copy = *element.CacheTransform;
                const float ahead = copy.Position().x - leaderX;
                if (ai.Started() && !ai.IsDead() && ahead > 20.0f) {
                    faced = faced || std::abs(std::remainder(copy.EulerAngles().y + 90.0f, 360.0f)) < 30.0f;
                }
                withered = withered || (ai.IsDead() && ahead > -10.0f);
            });
            ForShown("crab", [&](PrefabElement& element) {
                const engine::Transform& body = *element.CacheTransform->GetChild(1);
                walked = walked || std::abs(body.LocalPosition().z) > 1.0f;
            });
        }
    }
    EXPECT_TRUE(faced) << "a chomper ahead faces the runner";
    EXPECT_TRUE(withered) << "a chomper bit and withered as the runner passed";
    EXPECT_TRUE(walked) << "a crab walked";
    EXPECT_GT(Passed(ChomperEntry), 0);
    EXPECT_GT(Passed(CrabEntry), 0);
}

} // namespace
