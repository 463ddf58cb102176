// A long run at a fixed seed with god mode on, on the shipped course, opened with the
// development switch: ten minutes of game time in the optimised build, three quarters of a
// minute of the same run under the sanitizers (past the second the count settles at). Every
// second the ground, the banks and the deep water reach without a gap from under the leader
// to beyond the camera's sight, every pooled copy a level group holds is held by that group
// alone, no pool has grown past its configured size, and the number of scene objects stays
// where the first half minute left it.
#include "course/level/GroupObjectManager.h"
#include "course/level/LevelLayerManager.h"
#include "course/level/LevelManager.h"
#include "course/level/MixGroupsObjectManager.h"
#include "engine/core/World.h"
#include "frame/config/GameGlobalConfig.h"
#include "pools/PoolManager.h"
#include "pools/PrefabPool.h"
#include "pools/SpawnPool.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

#ifdef NDEBUG
constexpr int Seconds = 10 * 60;
#else
constexpr int Seconds = 45;
#endif
// The scene's object count is taken once the course has settled.
constexpr int SettledSecond = 30;
constexpr int ThemeChangeSettleSeconds = 10;
constexpr int FramesPerSecond = 60;
// The camera sees about this far ahead of the leader.
constexpr float SightAhead = 200.0f;

struct GroundPool {
    const char* Id;
    float Length;
};
constexpr GroundPool Grounds[] = {
    {"ground_center", 30.0f}, {"ground_left", 30.0f}, {"ground_right", 30.0f}, {"water_below", 60.0f}};

class CourseRun : public ::testing::Test {
protected:
    CourseRun() : m_game({.TutorialFinished = true, .FirstScene = SceneType::RunScene}) {}

    void Start() {
        ASSERT_TRUE(StepToPlay(m_game.Engine()));
        GameGlobalConfig::Instance()->GlobalGode = true;
    }

    float LeaderX() const { return MainManager::Instance()->Character->Controller.Transform->Position().x; }

    // The spawned copies of a ground pool, end to end from behind the leader past the sight.
    void ExpectUnbroken(const GroundPool& ground, int second) const {
        const PrefabPool* pool =
            PoolManager::Instance()->GetSpawnPool(ObjectType::Landforms)->GetPrefabPool(ground.Id);
        ASSERT_NE(pool, nullptr) << ground.Id;
        std::vector<float> centres;
        for (const auto& element : pool->ElementArray()) {
            if (element->State) {
                centres.push_back(element->CacheTransform->Position().x);
            }
        }
        for (const auto& element : pool->ElementList()) {
            if (element->State) {
                centres.push_back(element->CacheTransform->Position().x);
            }
        }
        ASSERT_FALSE(centres.empty()) << ground.Id << " at second " << second;
        std::ranges::sort(centres);
        const float x = LeaderX();
        EXPECT_LE(centres.front() - ground.Length / 2, x)
            << ground.Id << " under the leader at second " << second;
        EXPECT_GE(centres.back() + ground.Length / 2, x + SightAhead)
            << ground.Id << " ahead of the leader at second " << second;
        for (std::size_t i = 1; i < centres.size(); ++i) {
            ASSERT_NEAR(centres[i] - centres[i - 1], ground.Length, 0.05f)
                << ground.Id << " has a gap or an overlap at x " << centres[i - 1] << " at second " << second;
        }
    }

    // No copy that a group still holds (its spawn unchanged) is held by a second entry.
    void ExpectEachCopyInOnePlace(int second) const {
        const LevelManager& level = *MainManager::Instance()->Level;
        std::set<const PrefabElement*> held;
        for (int type = 0; type < LevelManager::LayerCount; ++type) {
            const LevelLayerManager* layer = level.GetLayer(static_cast<LevelLayerType>(type));
            ASSERT_NE(layer, nullptr);
            for (const auto& group : layer->CurShowGroups()) {
                for (int slot = 0; slot < group->SlotCount(); ++slot) {
                    const GroupObjectManager* objects = group->Slot(slot);
                    if (!objects) {
                        continue;
                    }
                    for (const GroupObjectManager::BorrowedElement& borrowed : objects->Elements()) {
                        if (borrowed.Element && borrowed.Element->State &&
                            borrowed.Element->Serial() == borrowed.Serial) {
                            ASSERT_TRUE(held.insert(borrowed.Element).second)
                                << borrowed.Element->Name << " is held twice at second " << second;
                        }
                    }
                }
            }
        }
        EXPECT_GT(held.size(), 100u) << "the course holds its objects at second " << second;
    }

    void ExpectPoolsWithinTheirSizes(int second) const {
        for (const PrefabPoolParameter& parameter : PoolManager::Instance()->Config.AllPrefabPoolParameters) {
            const SpawnPool* spawn = PoolManager::Instance()->GetSpawnPool(parameter.BelongType);
            ASSERT_NE(spawn, nullptr);
            const PrefabPool* pool = spawn->GetPrefabPool(parameter.Id);
            ASSERT_NE(pool, nullptr) << parameter.Id;
            EXPECT_LE(pool->ContainNumber(), parameter.ContainNumber)
                << parameter.Id << " grew at second " << second;
        }
    }

    GameHarness m_game;
};

TEST_F(CourseRun, TheCourseStaysWholeAndBoundedForTheWholeRun) {
    Start();
    std::size_t settledObjects = 0;
    // A UFO pick-up restyles the world, which builds the island's look once: the count
    // settles again a little after each change.
    int settleAt = SettledSecond;
    for (int second = 1; second <= Seconds; ++second) {
        StepPlaying(m_game.Engine(), FramesPerSecond);
        for (const GroundPool& ground : Grounds) {
            ExpectUnbroken(ground, second);
        }
        ExpectEachCopyInOnePlace(second);
        ExpectPoolsWithinTheirSizes(second);
        const std::size_t objects = m_game.World().ObjectCount();
        if (RunStateManager::Current().Game->State == RunGameStateType::ThemeChange) {
            settleAt = second + ThemeChangeSettleSeconds;
        }
        if (second == settleAt) {
            settledObjects = objects;
        } else if (second > settleAt) {
            ASSERT_LE(objects, settledObjects + settledObjects / 50)
                << "objects keep piling up at second " << second;
        }
        if (HasFatalFailure() || HasFailure()) {
            return;
        }
    }
    std::printf("course run: %d s, leader at x %.0f, %zu scene objects after %d s\n", Seconds,
                static_cast<double>(LeaderX()), settledObjects, SettledSecond);
}

} // namespace
