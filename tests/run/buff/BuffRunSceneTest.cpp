// The shipped buffs end to end in the run scene: the booted game opened on the run with the
// development switch, a buff asked for through the bus, and its messages from start to end.
// The animator-controlled buffs only end when the shipped clips send their finish events.
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/World.h"
#include "frame/bus/EventArgs.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/config/GameGlobalConfig.h"
#include "run/MainManager.h"
#include "run/buff/BuffFixture.h"
#include "run/character/CharacterManager.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"

#include <algorithm>

namespace {

using M = MessageType;

struct Counter {
    int Count = 0;
    void Hit() { ++Count; }
};

// The coins the leader eats on the course, one eat effect each, so that what a buff pays can
// be told apart from them.
struct EatenCoins {
    int Count = 0;
    void OnEffect(EffectAddEventArgs& e) { Count += e.EffectName == "eatCoinEffect" ? 1 : 0; }
};

struct ShippedBuff {
    const char* Name;
    BuffType Type;
    std::vector<MessageType> Posted;
    int SpeedUps; // the rock animation's speed-up events
    bool PaysCoins;
    friend void PrintTo(const ShippedBuff& buff, std::ostream* os) { *os << buff.Name; }
};

// The end is posted while the end animation's finish is still being handled, so a listener
// that booked after the queue hears the end first.
const std::vector<MessageType> AnimatedPhases = {M::BuffStart,
                                                 M::BuffStartAnimatorStart,
                                                 M::BuffStartAnimatorFinish,
                                                 M::BuffStartRecovery,
                                                 M::BuffEndAnimatorStart,
                                                 M::BuffEnd,
                                                 M::BuffEndAnimatorFinish};
const std::vector<MessageType> TimedPhases = {M::BuffStart, M::BuffStartRecovery, M::BuffEnd};

class ShippedBuffs : public ::testing::TestWithParam<ShippedBuff> {};

TEST_P(ShippedBuffs, RunFromTheirStartToTheirEnd) {
    const ShippedBuff& buff = GetParam();
    GameHarness game({.TutorialFinished = true, .FirstScene = SceneType::RunScene});
    ASSERT_TRUE(StepToPlay(game.Engine()));
    // The untouched queue would meet the course's rocks, and a head that dies ends its buff.
    GameGlobalConfig::Instance()->GlobalGode = true;
    game.Step(30);
    CharacterManager& queue = *MainManager::Instance()->Character;
    ASSERT_FALSE(queue.QueueList().empty());
    ASSERT_FALSE(queue.Buff.BuffActivity(buff.Type));

    BuffRecorder recorder{*NotificationCenter::GetInstance()};
    Counter speedUps;
    NotificationCenter::GetInstance()->AddEventHandler(M::RockBuffStartSpeedUp,
                                                       EventHandler::Of<&Counter::Hit>(&speedUps));
    const RecordData& records = *DataManager::Instance()->GetRecordData();
    const int coins = records.GetIntValue(RecordDataType::CurCoinNum);
    EatenCoins eaten;
    const EventHandler onEffect = EventHandler::Of<M::EffectAdd, &EatenCoins::OnEffect>(&eaten);
    NotificationCenter::GetInstance()->AddEventHandler(M::EffectAdd, onEffect);
    NotificationUtil::BuffAdd(buff.Type);
    bool activeBetween = true;
    const auto ended = [&] {
        const std::vector<MessageType> posted = recorder.Of(buff.Type);
        return std::find(posted.begin(), posted.end(), M::BuffEnd) != posted.end();
    };
    for (int frame = 0; frame < 1500 && !ended(); ++frame) {
        game.Step();
        if (!recorder.Of(buff.Type).empty() && !ended()) {
            activeBetween = activeBetween && queue.Buff.BuffActivity(buff.Type);
        }
    }
    EXPECT_EQ(recorder.Of(buff.Type), buff.Posted);
    EXPECT_TRUE(activeBetween) << "active from its start to its end";
    game.Step(2);
    EXPECT_FALSE(queue.Buff.BuffActivity(buff.Type));
    EXPECT_EQ(speedUps.Count, buff.SpeedUps);
    NotificationCenter::GetInstance()->RemoveEventHandler(M::EffectAdd, onEffect);
    const int paidByBuff = records.GetIntValue(RecordDataType::CurCoinNum) - coins - eaten.Count;
    EXPECT_GE(paidByBuff, 0);
    EXPECT_EQ(paidByBuff > 0, buff.PaysCoins);
    NotificationCenter::GetInstance()->RemoveEventHandler(M::RockBuffStartSpeedUp,
                                                          EventHandler::Of<&Counter::Hit>(&speedUps));
}

INSTANTIATE_TEST_SUITE_P(
    Run, ShippedBuffs,
    ::testing::Values(ShippedBuff{"Big", BuffType::BigBuff, AnimatedPhases, 0, false},
                      ShippedBuff{"Small", BuffType::SmallBuff, AnimatedPhases, 0, false},
                      ShippedBuff{"Monkey", BuffType::MonkeyBuff, AnimatedPhases, 0, false},
                      ShippedBuff{"Rock", BuffType::RockBuff, TimedPhases, 1, false},
                      ShippedBuff{"AddGold", BuffType::AddGoldBuff, TimedPhases, 0, true}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
