// What a player sees and hears of each buff the queue takes in the run scene: the head's
// voice as it starts, and while it lasts the size of the head, the speed trails, the water
// shield, the leader's capsule, the monkey troop and the coin and rock animations; all of it
// gone once it has ended, with the rock leaving the queue its short god buff.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/ParticleSystem.h"
#include "frame/bus/EventArgs.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/config/GameGlobalConfig.h"
#include "run/MainManager.h"
#include "run/buff/BuffFixture.h"
#include "run/character/CharacterManager.h"
#include "run/leader/LeaderChildren.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using M = MessageType;

constexpr int MonkeyTroop = 8;

// What the leader shows at one frame (or, gathered, at some frame of a buff).
struct Looks {
    bool Grown = false;   // the head's size slot above its rest scale
    bool Shrunk = false;  // ... or below it
    bool Trails = false;  // the speed-up trails keep looping
    bool Shield = false;  // the water effect is up
    bool Bare = false;    // the leader's capsule is off
    bool Monkeys = false; // a monkey of the troop runs along
    bool Coins = false;   // the coin shower plays
    bool Rolling = false; // the rock animation plays
    bool operator==(const Looks&) const = default;

    void Gather(const Looks& now) {
        Grown |= now.Grown;
        Shrunk |= now.Shrunk;
        Trails |= now.Trails;
        Shield |= now.Shield;
        Bare |= now.Bare;
        Monkeys |= now.Monkeys;
        Coins |= now.Coins;
        Rolling |= now.Rolling;
    }
    friend std::ostream& operator<<(std::ostream& os, const Looks& l) {
        return os << "{Grown " << l.Grown << ", Shrunk " << l.Shrunk << ", Trails " << l.Trails << ", Shield "
                  << l.Shield << ", Bare " << l.Bare << ", Monkeys " << l.Monkeys << ", Coins " << l.Coins
                  << ", Rolling " << l.Rolling << "}";
    }
};

engine::GameObject& ChildObject(const engine::Transform& parent, int index) {
    return *parent.GetChild(index)->GetGameObject();
}

Looks LooksOf(const engine::Transform& leader) {
    Looks looks;
    const float size = leader.GetChild(LeaderChildren::SizeRig)->GetChild(0)->LocalScale().x;
    looks.Grown = size > 1.05f;
    looks.Shrunk = size < 0.95f;
    const engine::Transform& trails = *leader.GetChild(LeaderChildren::SpeedUpEffects);
    for (int i = 0; i < trails.ChildCount(); ++i) {
        const auto* trail = ChildObject(trails, i).GetComponent<engine::ParticleSystem>();
        looks.Trails |= trail->IsEmitting() && trail->Loop();
    }
    looks.Shield = ChildObject(leader, LeaderChildren::WaterEffect).ActiveSelf();
    looks.Bare = !ChildObject(leader, LeaderChildren::CapsuleCollider)
                      .GetComponent<engine::CapsuleCollider>()
                      ->Enabled();
    const engine::Transform& troop = *leader.GetChild(MonkeyTroop);
    for (int i = 0; i < troop.ChildCount(); ++i) {
        looks.Monkeys |= ChildObject(*troop.GetChild(i), 0).ActiveSelf();
    }
    looks.Coins = ChildObject(leader, LeaderChildren::CoinAnimation)
                      .GetComponent<engine::Animator>()
                      ->GetBool("trigger");
    looks.Rolling = ChildObject(leader, LeaderChildren::RockAnimation)
                        .GetComponent<engine::Animator>()
                        ->GetBool("trigger");
    return looks;
}

// The head's voices and the clone's burst, as the sound and effect managers hear them.
struct Heard {
    std::vector<std::string> Voices;
    int CloneBursts = 0;
    void OnSound(AudioChangeEventArgs& e) {
        if (e.ChangeType == AudioChangeType::AudioAdd &&
            (e.AudioId == "BuffSmall" || e.AudioId == "BuffSpeedUp" || e.AudioId == "BuffImmuneWater" ||
             e.AudioId == "BuffClone")) {
            Voices.push_back(e.AudioId);
        }
    }
    void OnEffect(EffectAddEventArgs& e) { CloneBursts += e.EffectName == "cloneEffect" ? 1 : 0; }
};

struct BuffLook {
    const char* Name;
    BuffType Type;
    std::vector<std::string> Voices;
    Looks While;
    int CloneBursts;
    bool GodAfter;
    friend void PrintTo(const BuffLook& buff, std::ostream* os) { *os << buff.Name; }
};

class BuffLooks : public ::testing::TestWithParam<BuffLook> {};

TEST_P(BuffLooks, ShowWhileTheyLastAndGoAtTheirEnd) {
    const BuffLook& buff = GetParam();
    GameHarness game({.TutorialFinished = true, .FirstScene = SceneType::RunScene});
    ASSERT_TRUE(StepToPlay(game.Engine()));
    // The untouched queue would meet the course's rocks, and a head that dies ends its buff.
    GameGlobalConfig::Instance()->GlobalGode = true;
    CharacterManager& queue = *MainManager::Instance()->Character;
    // The god buff every run starts with comes and runs out.
    const auto god = [&queue] { return queue.Buff.BuffActivity(BuffType::GlobalGodBuff); };
    for (int frame = 0; frame < 600 && !god(); ++frame) {
        game.Step();
    }
    for (int frame = 0; frame < 600 && god(); ++frame) {
        game.Step();
    }
    ASSERT_FALSE(god());
    ASSERT_FALSE(queue.QueueList().empty());
    const engine::Transform& leader = *queue.Controller.Transform;
    ASSERT_EQ(LooksOf(leader), Looks{}) << "nothing shows before the buff";

    BuffRecorder recorder{*NotificationCenter::GetInstance()};
    Heard heard;
    const EventHandler onSound = EventHandler::Of<M::SoundChange, &Heard::OnSound>(&heard);
    const EventHandler onEffect = EventHandler::Of<M::EffectAdd, &Heard::OnEffect>(&heard);
    NotificationCenter::GetInstance()->AddEventHandler(M::SoundChange, onSound);
    NotificationCenter::GetInstance()->AddEventHandler(M::EffectAdd, onEffect);
    const auto ended = [&] {
        const std::vector<MessageType> posted = recorder.Of(buff.Type);
        return std::find(posted.begin(), posted.end(), M::BuffEnd) != posted.end();
    };
    NotificationUtil::BuffAdd(buff.Type);
    Looks seen;
    seen.Gather(LooksOf(leader));
    for (int frame = 0; frame < 1500 && !ended(); ++frame) {
        game.Step();
        seen.Gather(LooksOf(leader));
    }
    ASSERT_TRUE(ended());
    game.Step(2);
    const bool godAfter = god();
    NotificationCenter::GetInstance()->RemoveEventHandler(M::SoundChange, onSound);
    NotificationCenter::GetInstance()->RemoveEventHandler(M::EffectAdd, onEffect);

    EXPECT_EQ(heard.Voices, buff.Voices);
    EXPECT_EQ(heard.CloneBursts, buff.CloneBursts);
    EXPECT_EQ(seen, buff.While) << "while it lasts";
    EXPECT_EQ(LooksOf(leader), Looks{}) << "once it has ended";
    EXPECT_EQ(godAfter, buff.GodAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Run, BuffLooks,
    ::testing::Values(
        BuffLook{"Big", BuffType::BigBuff, {}, {.Grown = true}, 0, false},
        BuffLook{"Small", BuffType::SmallBuff, {"BuffSmall"}, {.Shrunk = true}, 0, false},
        BuffLook{"SpeedUp", BuffType::SpeedUpBuff, {"BuffSpeedUp"}, {.Trails = true}, 0, false},
        BuffLook{"SpeedDown", BuffType::SpeedDownBuff, {}, {}, 0, false},
        BuffLook{"Monkey", BuffType::MonkeyBuff, {}, {.Monkeys = true}, 0, false},
        BuffLook{"ImmuneWater", BuffType::ImmuneWaterBuff, {"BuffImmuneWater"}, {.Shield = true}, 0, false},
        BuffLook{"AddGold", BuffType::AddGoldBuff, {}, {.Coins = true}, 0, false},
        BuffLook{"Rock", BuffType::RockBuff, {}, {.Bare = true, .Rolling = true}, 0, true},
        BuffLook{"Clone", BuffType::CloneBuff, {"BuffClone"}, {}, 1, false}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
