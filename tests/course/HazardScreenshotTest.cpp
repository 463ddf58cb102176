// The course's moments drawn through a hidden 540 x 960 window on the shipped content at a
// fixed seed, the run opened with the development switch and god mode on so the queue stays,
// the pause after each catch of a new animal closed at once as a player would:
// a bull in its charge ahead of the queue, the big buff on the head, the queue reaching the
// UFO that takes it up, the new island the UFO sets the queue down on, a water hole ahead of
// the queue, the rock ride crossing a bull and a bomb going off under the queue. Each frame is
// saved as screenshots/hazard-<moment>.png in the build folder.
#include "course/item/ItemCollider.h"
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/ThemeData.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/config/GameGlobalConfig.h"
#include "pools/PoolManager.h"
#include "pools/PrefabElement.h"
#include "pools/SpawnPool.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"
#include "support/RunStart.h"
#include "support/ScreenshotHarness.h"
#include "support/WaitingAnimal.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class HazardScreenshot : public ::testing::Test {
protected:
    void TearDown() override {
        for (const std::string& warning : ScreenshotHarness::Warnings()) {
            ADD_FAILURE() << "logged: " << warning;
        }
    }

    // Reaches play with god mode on; false without a window or when the run never started.
    bool Play() {
        if (!m_shots.Ready()) {
            return false;
        }
        if (!StepToPlay(m_shots.Engine())) {
            ADD_FAILURE() << "the run never started";
            return false;
        }
        GameGlobalConfig::Instance()->GlobalGode = true;
        return true;
    }

    // Five animals in the queue: one waits just ahead of the leader every eight frames.
    void GrowQueue() {
        for (int i = 0; i < 300 && Queue().QueueList().size() < 5; ++i) {
            if (i % 8 == 0) {
                PlaceWaitingAnimal(Leader() + glm::vec3(7.0f, 0.0f, 0.0f));
            }
            StepPlaying(m_shots.Engine());
        }
        ASSERT_EQ(Queue().QueueList().size(), 5u);
    }

    static CharacterManager& Queue() { return *MainManager::Instance()->Character; }
    static glm::vec3 Leader() { return Queue().Controller.Transform->Position(); }
    engine::Camera& Camera() { return *engine::Camera::Main(m_shots.Game().World()); }

    // Whether `world` is drawn inside the frame.
    bool InView(const glm::vec3& world) {
        const glm::vec3 screen = Camera().WorldToScreenPoint(world);
        return screen.z > 0.0f && screen.x > 0.0f && screen.x < ScreenshotHarness::Width && screen.y > 0.0f &&
               screen.y < ScreenshotHarness::Height;
    }

    void Step(int frames) { StepPlaying(m_shots.Engine(), frames); }

    void Shot(const std::string& moment) { m_shots.Shot("hazard-" + moment); }

    ScreenshotHarness m_shots{{.Game = {.TutorialFinished = true, .FirstScene = SceneType::RunScene},
                               .Locale = "en_US",
                               .DrawOnlyShots = true}};
};

TEST_F(HazardScreenshot, ABullChargesAtTheQueue) {
    if (!Play()) {
        return;
    }
    GrowQueue();
    // A bull set out ahead in the next lane, the way the course spawns one; it charges from
    // its first tick and is framed ten metres out, below the tips at the top of the screen.
    SpawnPool& obstacles = *PoolManager::Instance()->GetSpawnPool(ObjectType::Obstacle);
    PrefabElement* bull = obstacles.Load("bull");
    ASSERT_NE(bull, nullptr) << "a free bull";
    bull->CacheTransform->SetPosition({Leader().x + 80.0f, 0.0f, 2.5f});
    const auto ahead = [&]() { return bull->CacheTransform->Position().x - Leader().x; };
    for (int frame = 0; frame < 120 && ahead() > 10.0f; ++frame) {
        Step(1);
    }
    EXPECT_TRUE(InView(bull->CacheTransform->Position()));
    EXPECT_LT(ahead(), 30.0f) << "the bull ran at the queue";
    Shot("bull-charging");
}

TEST_F(HazardScreenshot, TheBigBuffGrowsTheHead) {
    if (!Play()) {
        return;
    }
    GrowQueue();
    NotificationUtil::BuffAdd(BuffType::BigBuff);
    Step(90);
    ASSERT_TRUE(Queue().Buff.BuffActivity(BuffType::BigBuff));
    Shot("big-buff");
}

TEST_F(HazardScreenshot, TheUfoLiftsTheQueueAndSetsItDownOnTheNextIsland) {
    if (!Play()) {
        return;
    }
    GrowQueue();
    // A second island open to the player, for the UFO to carry the queue to.
    ThemeData& islands = *DataManager::Instance()->GetThemeData();
    if (islands.GetUnlockThemeCount() < 2) {
        islands.UnlockTheme(ThemeType::ThemeDesert);
    }
    const ThemeType before = RunStateManager::Current().Theme->CurThemeType;
    const RunGameState& game = *RunStateManager::Current().Game;
    // An item box set out in the queue's lane, drawn as the UFO: the queue runs under the
    // saucer and is framed as it reaches it, the moment the UFO takes it up.
    DataBalance::Instance()->Config.UfoSpaceMaxDistance = 0;
    PrefabElement* item = PoolManager::Instance()->GetSpawnPool(ObjectType::Item)->Load("item");
    ASSERT_NE(item, nullptr) << "a free item box";
    item->CacheTransform->SetPosition({Leader().x + 40.0f, 0.0f, Leader().z});
    ASSERT_EQ(item->CacheTransform->GetGameObject()->GetComponent<ItemCollider>()->Type, ItemType::Ufo);
    const auto ahead = [&]() { return item->CacheTransform->Position().x - Leader().x; };
    for (int frame = 0; frame < 180 && ahead() > 2.5f; ++frame) {
        Step(1);
    }
    ASSERT_EQ(game.State, RunGameStateType::Play) << "not yet taken up";
    EXPECT_TRUE(InView(item->CacheTransform->Position()));
    Shot("ufo-lift");
    for (int frame = 0; frame < 60 && game.State == RunGameStateType::Play; ++frame) {
        Step(1);
    }
    ASSERT_EQ(game.State, RunGameStateType::ThemeChange) << "the UFO took the queue up";
    int frame = 0;
    for (; frame < 60 * 20 && game.State != RunGameStateType::Play; ++frame) {
        Step(1);
    }
    ASSERT_EQ(game.State, RunGameStateType::Play) << "the queue was set down again";
    EXPECT_NE(RunStateManager::Current().Theme->CurThemeType, before) << "on another island";
    Step(90);
    Shot("new-island");
}

TEST_F(HazardScreenshot, AWaterHoleLiesAheadOfTheQueue) {
    if (!Play()) {
        return;
    }
    GrowQueue();
    // The course's water hole set out in the next lane, framed a dozen metres ahead.
    PrefabElement* hole = PoolManager::Instance()->GetSpawnPool(ObjectType::Obstacle)->Load("waterHole");
    ASSERT_NE(hole, nullptr) << "a free water hole";
    hole->CacheTransform->SetPosition({Leader().x + 60.0f, 0.0f, Leader().z + 2.5f});
    const auto ahead = [&]() { return hole->CacheTransform->Position().x - Leader().x; };
    for (int frame = 0; frame < 120 && ahead() > 12.0f; ++frame) {
        Step(1);
    }
    EXPECT_TRUE(InView(hole->CacheTransform->Position()));
    Shot("water-hole");
}

TEST_F(HazardScreenshot, TheRockRideCrossesABull) {
    if (!Play()) {
        return;
    }
    GrowQueue();
    NotificationUtil::BuffAdd(BuffType::RockBuff);
    const engine::CapsuleCollider& capsule = *Queue()
                                                  .Controller.Transform->Find("collider")
                                                  ->GetGameObject()
                                                  ->GetComponent<engine::CapsuleCollider>();
    for (int frame = 0; frame < 180 && capsule.Enabled(); ++frame) {
        Step(1);
    }
    ASSERT_FALSE(capsule.Enabled()) << "the rock sped up";
    // A bull charging down the rock's lane: framed as the two meet, and as it flies off.
    PrefabElement* bull = PoolManager::Instance()->GetSpawnPool(ObjectType::Obstacle)->Load("bull");
    ASSERT_NE(bull, nullptr) << "a free bull";
    bull->CacheTransform->SetPosition({Leader().x + 90.0f, 0.0f, Leader().z});
    const auto ahead = [&]() { return bull->CacheTransform->Position().x - Leader().x; };
    for (int frame = 0; frame < 120 && ahead() > 4.0f; ++frame) {
        Step(1);
    }
    Shot("rock-ride-bull");
    Step(12);
    Shot("rock-ride-bull-flies");
}

TEST_F(HazardScreenshot, TheQueueReachesABombAndPicksItUp) {
    if (!Play()) {
        return;
    }
    GrowQueue();
    // A special item drawn as the bomb, set out in the queue's lane: framed just ahead of the
    // head, and as the runner takes it (the ability gauge fills).
    SpawnPool& items = *PoolManager::Instance()->GetSpawnPool(ObjectType::Item);
    PrefabElement* item = nullptr;
    for (int draw = 0; draw < 40 && !item; ++draw) {
        PrefabElement* drawn = items.Load("specialItem");
        ASSERT_NE(drawn, nullptr) << "a free special item";
        if (drawn->CacheTransform->Find("Bomb")->GetGameObject()->ActiveSelf()) {
            item = drawn;
        } else {
            items.Unload(drawn);
        }
    }
    ASSERT_NE(item, nullptr) << "the bomb comes half the time";
    item->CacheTransform->SetPosition({Leader().x + 60.0f, 0.0f, Leader().z});
    const auto ahead = [&]() { return item->CacheTransform->Position().x - Leader().x; };
    for (int frame = 0; frame < 120 && ahead() > 6.0f; ++frame) {
        Step(1);
    }
    EXPECT_TRUE(InView(item->CacheTransform->Position()));
    Shot("bomb-ahead");
    const auto gone = [&]() { return item->CacheTransform->Position().y < -10.0f; };
    for (int frame = 0; frame < 60 && !gone(); ++frame) {
        Step(1);
    }
    ASSERT_TRUE(gone()) << "the queue reached the bomb";
    Step(4);
    Shot("bomb-taken");
}

} // namespace
