// What the rock ride does to the hazards it meets, on the real run scene: once the rock has
// rolled in and sped up, the leader's capsule is off and the animals are hidden, so the rock
// alone meets the course. A copy of each hazard kind is set out in its path, one after the
// other, and each answers the rock as it answers a dinosaur's rock: the bull flies off, the
// chomper, crab, shark and mammoth die, rocks and skeleton bones are knocked out of sight.
// Coins and a near trigger in its path are taken and woken by the rock too.
#include "course/item/CoinCollider.h"
#include "course/obstacle/NearTriggerCollider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/config/GameGlobalConfig.h"
#include "frame/observers/NormalObserver.h"
#include "pools/PoolManager.h"
#include "pools/PrefabElement.h"
#include "pools/SpawnPool.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What the course tells the rest of the game while the rock rolls, with the id or the place
// it names.
struct Heard final : NormalObserver {
    struct Said {
        std::string What;
        int Id = -1;
        float X = 0.0f;
    };
    Heard() {
        AddEventHandler(MessageType::BullFly, EventHandler::Of<MessageType::BullFly, &Heard::Bull>(this));
        AddEventHandler(MessageType::ChomperDead,
                        EventHandler::Of<MessageType::ChomperDead, &Heard::Chomper>(this));
        AddEventHandler(MessageType::SharkDead,
                        EventHandler::Of<MessageType::SharkDead, &Heard::Shark>(this));
        AddEventHandler(MessageType::MammothDead,
                        EventHandler::Of<MessageType::MammothDead, &Heard::Mammoth>(this));
        AddEventHandler(MessageType::EffectAdd,
                        EventHandler::Of<MessageType::EffectAdd, &Heard::Effect>(this));
    }
    void Bull(BullFlyEventArgs& e) {
        All.push_back(
            {e.FlyState == BullFlyState::FlyBack ? "bull flies back" : "bull flies aside", e.BullId});
    }
    void Chomper(ChomperDeadEventArgs& e) { All.push_back({"chomper dies", e.ChomperId}); }
    void Shark(SharkDeadEventArgs&) { All.push_back({"shark dies"}); }
    void Mammoth(MammothDeadEventArgs&) { All.push_back({"mammoth dies"}); }
    void Effect(EffectAddEventArgs& e) {
        All.push_back({"effect " + e.EffectName, -1, e.NewEffect->CacheTransform->Position().x});
    }

    // Whether `what` was said of the copy `id` standing at `x`: by its id where the message
    // carries one, by the place for an effect.
    bool HeardOf(const std::string& what, int id, float x) const {
        for (const Said& said : All) {
            const bool effect = said.What.starts_with("effect ");
            if (said.What == what && (effect ? std::abs(said.X - x) < 6.0f : said.Id < 0 || said.Id == id)) {
                return true;
            }
        }
        return false;
    }
    std::vector<Said> All;
};

struct Meeting {
    const char* Pool;
    // What the course says once the rock has rolled through the copy.
    const char* Answer;
};

constexpr Meeting Meetings[] = {
    {"bull", "bull flies back"},         {"chomper", "chomper dies"},
    {"crab", "effect rockDeadEffectS"},  {"shark", "shark dies"},
    {"mammoth", "mammoth dies"},         {"rockS", "effect rockDeadEffectS"},
    {"rockM", "effect rockDeadEffectM"}, {"rockL", "effect rockDeadEffectL"},
    {"rockX", "effect rockDeadEffectX"}, {"skeletons", "effect hitEffect"},
};

// How far apart the copies stand in the rock's path: all of them are met within one ride.
constexpr float Spacing = 18.0f;

class RockRideContact : public ::testing::Test {
protected:
    RockRideContact() : m_game({.TutorialFinished = true, .FirstScene = SceneType::RunScene}) {}

    static CharacterManager& Queue() { return *MainManager::Instance()->Character; }
    static glm::vec3 Leader() { return Queue().Controller.Transform->Position(); }
    static bool CapsuleOn() {
        const engine::Transform* capsule = Queue().Controller.Transform->Find("collider");
        return capsule && capsule->GetGameObject()->GetComponent<engine::CapsuleCollider>()->Enabled();
    }

    // Starts the ride and steps until the rock has sped up: the capsule is off.
    void Ride() {
        NotificationUtil::BuffAdd(BuffType::RockBuff);
        for (int frame = 0; frame < 180 && CapsuleOn(); ++frame) {
            StepPlaying(m_game.Engine());
        }
        ASSERT_FALSE(CapsuleOn()) << "the rock sped up";
    }

    GameHarness m_game;
};

TEST_F(RockRideContact, TheRockSmashesEveryHazardInItsPath) {
    ASSERT_TRUE(StepToPlay(m_game.Engine()));
    GameGlobalConfig::Instance()->GlobalGode = true;
    Ride();
    SpawnPool& obstacles = *PoolManager::Instance()->GetSpawnPool(ObjectType::Obstacle);
    const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
    Heard heard;
    struct Met {
        const Meeting* Kind;
        PrefabElement* Copy;
        float X;
        bool PassedRiding = false;
    };
    std::vector<Met> met;
    float x = Leader().x + 40.0f;
    for (const Meeting& meeting : Meetings) {
        PrefabElement* copy = obstacles.Load(meeting.Pool, {x, 0.0f, Leader().z}, upright);
        ASSERT_NE(copy, nullptr) << meeting.Pool;
        met.push_back({&meeting, copy, x});
        x += Spacing;
    }
    for (int frame = 0; frame < 600 && Leader().x < x; ++frame) {
        StepPlaying(m_game.Engine());
        for (Met& m : met) {
            m.PassedRiding = m.PassedRiding || (Leader().x > m.X + 3.0f && !CapsuleOn());
        }
    }
    for (const Met& m : met) {
        SCOPED_TRACE(m.Kind->Pool);
        EXPECT_TRUE(m.PassedRiding) << "the rock rolled past it";
        EXPECT_TRUE(heard.HeardOf(m.Kind->Answer, m.Copy->Id, m.X));
    }
}

TEST_F(RockRideContact, TheRockTakesCoinsAndWakesNearTriggers) {
    ASSERT_TRUE(StepToPlay(m_game.Engine()));
    GameGlobalConfig::Instance()->GlobalGode = true;
    Ride();
    SpawnPool& items = *PoolManager::Instance()->GetSpawnPool(ObjectType::Item);
    SpawnPool& obstacles = *PoolManager::Instance()->GetSpawnPool(ObjectType::Obstacle);
    const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
    PrefabElement* coin = items.Load("coin", {Leader().x + 30.0f, 0.0f, Leader().z}, upright);
    // A shark well off to the side: only its near trigger, which spans the ground, is in the
    // rock's way.
    PrefabElement* shark = obstacles.Load("shark", {Leader().x + 60.0f, 0.0f, Leader().z + 7.0f}, upright);
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(shark, nullptr);
    const NearTriggerCollider& near =
        *shark->CacheTransform->Find("near")->GetGameObject()->GetComponent<NearTriggerCollider>();
    const CoinCollider& taken = *coin->CacheTransform->GetGameObject()->GetComponent<CoinCollider>();
    ASSERT_TRUE(near.IsArmed());
    for (int frame = 0; frame < 120 && Leader().x < shark->CacheTransform->Position().x; ++frame) {
        StepPlaying(m_game.Engine());
    }
    EXPECT_TRUE(taken.Taken()) << "the rock took the coin";
    EXPECT_FALSE(near.IsArmed()) << "the rock woke the shark";
}

} // namespace
