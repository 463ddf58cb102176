// A steady run frame allocates nothing: the booted game opened on the run scene with the
// development switch, a queue of twelve running over the course, counted over two seconds
// once a minute of course has gone by (so every pooled copy has been placed and its
// collider has met its neighbours at least once); under the sanitizers the same run is
// counted after half a minute.
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "frame/config/GameGlobalConfig.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "support/Allocations.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"
#include "support/WaitingAnimal.h"

#include <gtest/gtest.h>

namespace {

#ifdef NDEBUG
constexpr int WarmUpFrames = 3600;
#else
constexpr int WarmUpFrames = 1800;
#endif

TEST(RunFrameAllocation, ASteadyRunFrameWithAQueueOfTwelveAllocatesNothing) {
    GameHarness game({.TutorialFinished = true, .FirstScene = SceneType::RunScene});
    ASSERT_TRUE(StepToPlay(game.Engine()));
    GameGlobalConfig::Instance()->GlobalGode = true;
    CharacterManager& queue = *MainManager::Instance()->Character;
    for (int i = 0; i < 600 && queue.QueueList().size() < 12; ++i) {
        if (i % 8 == 0) {
            const glm::vec3 ahead = queue.Controller.Transform->Position() + glm::vec3(7.0f, 0.0f, 0.0f);
            PlaceWaitingAnimal({ahead.x, 0.0f, ahead.z});
        }
        StepPlaying(game.Engine());
    }
    ASSERT_EQ(queue.QueueList().size(), 12u);
    StepPlaying(game.Engine(), WarmUpFrames);
    EXPECT_EQ(AllocationsDuring([&game]() { game.Step(120); }), 0);
}

} // namespace
