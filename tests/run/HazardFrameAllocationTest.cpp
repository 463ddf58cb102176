// A steady run frame with every hazard kind live allocates nothing: the booted game opened on
// the run scene with the development switch, god mode on, a queue of twelve at top speed, and
// a copy of each obstacle pool kept in front of it. Only the frames are counted; setting the
// copies out between them is the test's own work.
#include "engine/core/World.h"
#include "frame/config/GameGlobalConfig.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "support/Allocations.h"
#include "support/GameHarness.h"
#include "support/HazardKeeper.h"
#include "support/RunStart.h"
#include "support/WaitingAnimal.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The leader has reached top speed past this distance.
constexpr float TopSpeedX = 2200.0f;
// Half a minute of set-outs before the count; under the sanitizers the same set-outs for
// a quarter of a minute.
#ifdef NDEBUG
constexpr int SetOutFrames = 1800;
#else
constexpr int SetOutFrames = 900;
#endif

TEST(HazardFrameAllocation, ASteadyFrameWithEveryHazardLiveAllocatesNothing) {
    GameHarness game({.TutorialFinished = true, .FirstScene = SceneType::RunScene});
    ASSERT_TRUE(StepToPlay(game.Engine()));
    GameGlobalConfig::Instance()->GlobalGode = true;
    CharacterManager& queue = *MainManager::Instance()->Character;
    const auto leaderX = [&queue]() { return queue.Controller.Transform->Position().x; };
    for (int i = 0; i < 600 && queue.QueueList().size() < 12; ++i) {
        if (i % 8 == 0) {
            const glm::vec3 ahead = queue.Controller.Transform->Position() + glm::vec3(7.0f, 0.0f, 0.0f);
            PlaceWaitingAnimal({ahead.x, 0.0f, ahead.z});
        }
        StepPlaying(game.Engine());
    }
    ASSERT_EQ(queue.QueueList().size(), 12u);
    for (int i = 0; i < 6000 && leaderX() < TopSpeedX; ++i) {
        StepPlaying(game.Engine());
    }
    // Set-outs first, so that every pooled copy has been placed and its collider has met
    // its neighbours before the count.
    HazardKeeper hazards;
    for (int i = 0; i < SetOutFrames; ++i) {
        hazards.Keep(leaderX());
        StepPlaying(game.Engine());
    }
    long allocations = 0;
    int fewestLive = static_cast<int>(HazardKeeper::Pools.size());
    for (int i = 0; i < 240; ++i) {
        hazards.Keep(leaderX());
        fewestLive = std::min(fewestLive, hazards.Live());
        allocations += AllocationsDuring([&game]() { StepPlaying(game.Engine()); });
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_GE(fewestLive, 8) << "most hazard kinds stood in front of the queue at every frame";
}

} // namespace
