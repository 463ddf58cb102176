// A steady run frame allocates nothing: the booted game opened on the run scene with the
// development switch, a queue of twelve running over the course, counted over two seconds
// once a minute of course has gone by (so every pooled copy has been placed and its
// collider has met its neighbours at least once); under the sanitizers the same run is
// counted after half a minute. Nor does a frame in which an animal dies on a hazard, the
// run's first death among them, or the leader picks up a coin, once the run has seen one.
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "frame/config/GameGlobalConfig.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "support/Allocations.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"
#include "support/RunSteering.h"
#include "support/WaitingAnimal.h"

#include <gtest/gtest.h>

namespace {

#ifdef NDEBUG
constexpr int WarmUpFrames = 3600;
#else
constexpr int WarmUpFrames = 1800;
#endif

constexpr std::string_view DeathLine = "Analytics event charactor_dead";

// Brings the queue of the run to `size` animals, god mode on.
void GrowQueue(GameHarness& game, std::size_t size) {
    GameGlobalConfig::Instance()->GlobalGode = true;
    CharacterManager& queue = *MainManager::Instance()->Character;
    for (int i = 0; i < 600 && queue.QueueList().size() < size; ++i) {
        if (i % 8 == 0) {
            const glm::vec3 ahead = queue.Controller.Transform->Position() + glm::vec3(7.0f, 0.0f, 0.0f);
            PlaceWaitingAnimal({ahead.x, 0.0f, ahead.z});
        }
        StepPlaying(game.Engine());
    }
}

TEST(RunFrameAllocation, ASteadyRunFrameWithAQueueOfTwelveAllocatesNothing) {
    GameHarness game({.TutorialFinished = true, .FirstScene = SceneType::RunScene});
    ASSERT_TRUE(StepToPlay(game.Engine()));
    GrowQueue(game, 12);
    CharacterManager& queue = *MainManager::Instance()->Character;
    ASSERT_EQ(queue.QueueList().size(), 12u);
    StepPlaying(game.Engine(), WarmUpFrames);
    EXPECT_EQ(AllocationsDuring([&game]() { game.Step(120); }), 0);
}

TEST(RunFrameAllocation, FramesInWhichAnimalsDieAndCoinsArePickedUpAllocateNothing) {
    GameHarness game({.TutorialFinished = true, .FirstScene = SceneType::RunScene});
    ASSERT_TRUE(StepToPlay(game.Engine()));
    GrowQueue(game, 12);
    ASSERT_EQ(MainManager::Instance()->Character->QueueList().size(), 12u);
    // A player who follows the coins and leaves the animals be; the hazards are live once the
    // course has gone by, and the first death is behind the run when the counting starts.
    RunSteering player(game.Engine(), {.LookAhead = 0.0f, .FollowCoins = true});
    for (int i = 0; i < WarmUpFrames; ++i) {
        player.Steer();
        StepPlaying(game.Engine());
    }
    GameGlobalConfig::Instance()->GlobalGode = false;
    const std::size_t deaths = engine::Log::Count(DeathLine);
    long firstDeath = 0;
    for (int i = 0; i < 1200 && engine::Log::Count(DeathLine) == deaths; ++i) {
        player.Steer();
        firstDeath += AllocationsDuring([&game]() { game.Step(); });
    }
    ASSERT_EQ(engine::Log::Count(DeathLine), deaths + 1);
    EXPECT_EQ(firstDeath, 0) << "the run's first death and the knocks before it";

    const RecordData& records = *DataManager::Instance()->GetRecordData();
    const int coinsBefore = records.GlobalCoinNum();
    long allocations = 0;
    for (int i = 0; i < 1200 && engine::Log::Count(DeathLine) < deaths + 2; ++i) {
        player.Steer();
        allocations += AllocationsDuring([&game]() { game.Step(); });
    }
    ASSERT_EQ(engine::Log::Count(DeathLine), deaths + 2) << "an animal died in the counted frames";
    ASSERT_GT(records.GlobalCoinNum(), coinsBefore) << "coins were picked up in the counted frames";
    EXPECT_EQ(allocations, 0);
}

} // namespace
