// The head's bullet on the real run scene: fired from the leader, it flies ahead, ends its
// flight on the catch box of the animal it reaches with one hit effect there, and shows no
// second one when it goes back to its pool 100 behind the runner; a bullet that reaches
// nothing shows its hit effect once, where it is when it goes back.
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/config/GameGlobalConfig.h"
#include "pools/PoolManager.h"
#include "pools/PrefabPool.h"
#include "pools/SpawnPool.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"
#include "support/WaitingAnimal.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct BulletListener {
    std::vector<glm::vec3> HitEffects;
    std::vector<engine::Collider*> Hits;
    // The catch box as the bullet met it: a hit animal starts to shrink.
    std::vector<engine::Bounds> HitBoxes;
    void Effect(EffectAddEventArgs& e) {
        if (e.EffectName == "bulletHitEffect") {
            HitEffects.push_back(e.NewEffect->CacheTransform->Position());
        }
    }
    void Hit(BulletColliderCharacterEventArgs& e) {
        Hits.push_back(e.Collider);
        HitBoxes.push_back(e.Collider->GetBounds());
    }
};

class BulletRun : public ::testing::Test {
protected:
    BulletRun() : m_game({.TutorialFinished = true, .FirstScene = SceneType::RunScene}) {}

    void SetUp() override {
        ASSERT_TRUE(StepToPlay(m_game.Engine()));
        // From here on the run logs nothing worse than information.
        engine::Log::Clear();
        GameGlobalConfig::Instance()->GlobalGode = true;
        Bus().AddEventHandler(MessageType::EffectAdd,
                              EventHandler::Of<MessageType::EffectAdd, &BulletListener::Effect>(&m_heard));
        Bus().AddEventHandler(
            MessageType::BulletColliderCharacter,
            EventHandler::Of<MessageType::BulletColliderCharacter, &BulletListener::Hit>(&m_heard));
    }
    void TearDown() override {
        Bus().RemoveEventHandler(MessageType::EffectAdd,
                                 EventHandler::Of<MessageType::EffectAdd, &BulletListener::Effect>(&m_heard));
        Bus().RemoveEventHandler(
            MessageType::BulletColliderCharacter,
            EventHandler::Of<MessageType::BulletColliderCharacter, &BulletListener::Hit>(&m_heard));
        for (const engine::LogLine& line : engine::Log::Lines()) {
            if (line.Level >= engine::LogLevel::Warning) {
                ADD_FAILURE() << "logged: " << line.Text;
            }
        }
    }

    static INotificationCenter& Bus() { return *NotificationCenter::GetInstance(); }
    static glm::vec3 Leader() { return MainManager::Instance()->Character->Controller.Transform->Position(); }
    static int ShotAnimals() {
        return DataManager::Instance()->GetRecordData()->GetIntValue(RecordDataType::CurClickNewCharacterNum);
    }

    // Fires and gives the bullet's copy.
    static PrefabElement* Fire() {
        NotificationUtil::NoArgsMessage(MessageType::BulletFly);
        const PrefabPool* pool =
            PoolManager::Instance()->GetSpawnPool(ObjectType::Obstacle)->GetPrefabPool("bullet");
        for (const auto& element : pool->ElementArray()) {
            if (element->State) {
                return element.get();
            }
        }
        return nullptr;
    }
    // Steps until the bullet is back in its pool; false if it never was.
    bool StepUntilReturned(const PrefabElement& bullet) {
        for (int i = 0; i < 1200 && bullet.State; ++i) {
            StepPlaying(m_game.Engine());
        }
        return !bullet.State;
    }

    GameHarness m_game;
    BulletListener m_heard;
};

TEST_F(BulletRun, ABulletThatReachesAnAnimalShowsItsHitThereOnce) {
    const int shotBefore = ShotAnimals();
    PlaceWaitingAnimal(Leader() + glm::vec3(30.0f, 0.0f, 0.0f));
    PrefabElement* bullet = Fire();
    ASSERT_NE(bullet, nullptr);
    for (int i = 0; i < 300 && m_heard.Hits.empty(); ++i) {
        StepPlaying(m_game.Engine());
    }
    ASSERT_FALSE(m_heard.Hits.empty()) << "the bullet reached the animal";
    ASSERT_EQ(m_heard.HitEffects.size(), 1u);
    const engine::Bounds box = m_heard.HitBoxes.front();
    EXPECT_LT(
        glm::distance(m_heard.HitEffects.front(), glm::clamp(m_heard.HitEffects.front(), box.Min, box.Max)),
        1e-3f)
        << "shown on the catch box";
    EXPECT_EQ(ShotAnimals(), shotBefore + static_cast<int>(m_heard.Hits.size()));

    ASSERT_TRUE(StepUntilReturned(*bullet));
    EXPECT_EQ(m_heard.HitEffects.size(), 1u) << "no second hit effect on return";
}

TEST_F(BulletRun, ABulletThatReachesNothingShowsItsHitOnceWhereItGoesBack) {
    PrefabElement* bullet = Fire();
    ASSERT_NE(bullet, nullptr);
    glm::vec3 last{0.0f};
    for (int i = 0; i < 1200 && bullet->State; ++i) {
        last = bullet->CacheTransform->GetChild(0)->Position();
        StepPlaying(m_game.Engine());
    }
    ASSERT_FALSE(bullet->State) << "back in its pool";
    EXPECT_TRUE(m_heard.Hits.empty());
    ASSERT_EQ(m_heard.HitEffects.size(), 1u);
    EXPECT_LT(glm::distance(m_heard.HitEffects.front(), last), 1.0f) << "where the shot was";
    EXPECT_LT(last.x, Leader().x - 100.0f) << "left 100 behind the runner";
}

} // namespace
