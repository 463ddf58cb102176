// The buff hooks on the shipped leader template: the coin shower pays the add-gold factor,
// truncated, per coin event; the monkey troop shows all its monkeys but one of the first
// three, runs its clips (landing, then the finish events of the monkey buff) and hides
// them again.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "frame/bus/NotificationUtil.h"
#include "run/buff/BuffFixture.h"
#include "run/hooks/AddCoinBuffAnimatorController.h"
#include "run/hooks/MonkeyBuffAnimatorController.h"
#include "run/state/RunStateFixture.h"

#include <algorithm>
#include <set>

namespace {

// These are child positions on the leader template. Reordering its children makes the tests fetch
// the wrong object.
constexpr int CoinAnimation = 4;
constexpr int MonkeyTroop = 8;

struct CoinFactor {
    float BuffRadio;
    int CoinsPerEvent;
};

class CoinShower : public RunStateTest, public ::testing::WithParamInterface<CoinFactor> {};

TEST_P(CoinShower, EachCoinEventPaysTheTruncatedFactor) {
    // The factor is set before the leader is created. `at` throws if the list has no entry 7, so a
    // shortened list fails here and not in the coin counts.
    GameGlobalConfig::Instance()->GlobalCharacterConfig.BuffConfig.BuffList.at(7).BuffRadio =
        GetParam().BuffRadio;
    engine::GameObject* leader = m_game.Test().Instantiate("Prefab/Character/CharacterController");
    m_game.Step();
    auto& coins = *leader->GetTransform()
                       .GetChild(CoinAnimation)
                       ->GetGameObject()
                       ->GetComponent<AddCoinBuffAnimatorController>();
    // Both counters are compared as differences, so the coins already on record do not matter.
    const int run = Value(RecordDataType::CurCoinNum);
    const int global = Value(RecordDataType::GlobalCoinNum);
    // Three events tell truncation per event from truncation of the sum: a factor of 2.9 must pay
    // 3 * 2 = 6, while the truncated total of 8.7 would be 8.
    for (int i = 0; i < 3; ++i) {
        coins.AddCoin();
    }
    EXPECT_EQ(Value(RecordDataType::CurCoinNum) - run, 3 * GetParam().CoinsPerEvent);
    EXPECT_EQ(Value(RecordDataType::GlobalCoinNum) - global, 3 * GetParam().CoinsPerEvent);
}

// 2.9 and 3.99 would come out higher if rounded, 1.0 has nothing to cut off, and 0.5 pays nothing
// at all.
INSTANTIATE_TEST_SUITE_P(Factors, CoinShower,
                         ::testing::Values(CoinFactor{2.9f, 2}, CoinFactor{1.0f, 1}, CoinFactor{3.99f, 3},
                                           CoinFactor{0.5f, 0}));

// On the hub: the tutorial's run would eat the coins of its course and pay them in the same counter.
class CoinClip : public RunStateTest {
protected:
    CoinClip() : RunStateTest({.TutorialFinished = true}) {}
};

TEST_F(CoinClip, TheShowerPaysWhileItsTriggerIsOnAndStopsWhenItIsOff) {
    // A factor of 2 makes each event pay an even amount, which the remainder check below relies
    // on.
    GameGlobalConfig::Instance()->GlobalCharacterConfig.BuffConfig.BuffList.at(7).BuffRadio = 2.0f;
    engine::GameObject* leader = m_game.Test().Instantiate("Prefab/Character/CharacterController");
    m_game.Step();
    engine::Animator& shower =
        *leader->GetTransform().GetChild(CoinAnimation)->GetGameObject()->GetComponent<engine::Animator>();
    const int before = Value(RecordDataType::CurCoinNum);
    m_game.Step(60);
    EXPECT_EQ(Value(RecordDataType::CurCoinNum), before) << "nothing at rest";
    shower.SetBool("trigger", true);
    m_game.Step(121);
    const int paid = Value(RecordDataType::CurCoinNum) - before;
    // Asks for at least three events of two coins and leaves the exact number open, so the test
    // does not hang on the frame in which an event falls.
    EXPECT_GE(paid, 6);
    EXPECT_EQ(paid % 2, 0) << "whole coin events of two coins";
    shower.SetBool("trigger", false);
    // Gives the animator two frames to react to the trigger before the resting value is read; a
    // coin paid in between is not held against it.
    m_game.Step(2);
    const int stopped = Value(RecordDataType::CurCoinNum);
    m_game.Step(120);
    EXPECT_EQ(Value(RecordDataType::CurCoinNum), stopped);
}

// The troop is reached through the leader template, so these tests also cover how the template is
// wired up. The engine owns the objects, and the fixture only points at them.
class MonkeyTroopTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_leader = Game.Test().Instantiate("Prefab/Character/CharacterController");
        Game.Engine().Step();
        m_troop = m_leader->GetTransform().GetChild(MonkeyTroop)->GetGameObject();
        Troop = m_troop->GetComponent<MonkeyBuffAnimatorController>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `Troop`
        // without checking it.
        ASSERT_NE(Troop, nullptr);
        // The tests address the first three monkeys by index.
        ASSERT_GE(Troop->Monkeys().size(), 3u);
    }
    // The indices come out in ascending order, so the front entry is the lowest monkey shown.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < Troop->Monkeys().size(); ++i) {
            if (Troop->Monkeys()[i]->ActiveSelf()) {
                shown.push_back(static_cast<int>(i));
            }
        }
        return shown;
    }
    // The troop has an animator of its own, apart from the one on each monkey; the two `state`
    // values are separate.
    engine::Animator& TroopAnimator() const { return *m_troop->GetComponent<engine::Animator>(); }
    int MonkeyState(std::size_t i) const {
        return Troop->Monkeys()[i]->GetComponent<engine::Animator>()->GetInteger("state");
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Game.Engine().Step();
        }
    }

    BareGame Game;
    MonkeyBuffAnimatorController* Troop = nullptr;

private:
    engine::GameObject* m_leader = nullptr;
    engine::GameObject* m_troop = nullptr;
};

TEST_F(MonkeyTroopTest, StartsHidden) {
    EXPECT_TRUE(Shown().empty());
}

struct Show {
    int N;
    int Hidden; // monkeys left hidden, and each one of the first three
};

TEST_F(MonkeyTroopTest, ShowsAllButOneOfTheFirstThreeOverSeeds) {
    const int count = static_cast<int>(Troop->Monkeys().size());
    // With five monkeys, n = 1 would hide four and show one, n = 2 would hide one, and n = 0 or 3
    // would hide none.
    const Show shows[] = {{1, count - 1}, {2, 1}, {0, 0}, {3, 0}};
    for (const Show& show : shows) {
        std::set<int> left;
        // Fixed seeds make each round repeatable, and there are enough of them for each of the
        // three candidates to turn up.
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Game.Engine().GetRandom().Seed(seed);
            // Hides what the previous seed showed, otherwise those monkeys would be counted again.
            Troop->HideMonkeys();
            Troop->ShowMonkeys(show.N);
            const std::vector<int> shown = Shown();
            ASSERT_EQ(static_cast<int>(shown.size()), count - show.Hidden)
                << "n " << show.N << " seed " << seed;
            if (show.N == 1) {
                // For n = 1 the choice is the single monkey shown; for n = 2 it is the one absent
                // among the first three. Either way `left` gathers the chosen index.
                ASSERT_LT(shown.front(), 3);
                left.insert(shown.front());
            } else if (show.N == 2) {
                for (int i = 0; i < 3; ++i) {
                    if (std::find(shown.begin(), shown.end(), i) == shown.end()) {
                        left.insert(i);
                    }
                }
                ASSERT_EQ(left.count(3), 0u);
            }
        }
        // For n = 0 and 3 no choice is made and `left` stays empty, so only the count is checked
        // for them.
        if (show.N == 1 || show.N == 2) {
            EXPECT_EQ(left, (std::set<int>{0, 1, 2}))
                << "every one of the first three is chosen, n " << show.N;
        }
    }
}

TEST_F(MonkeyTroopTest, TheMonkeyMessagesRunTheTroopsClipsAndTheirFinishEvents) {
    // Listens before the first message, so that no finish event is missed.
    BuffRecorder recorder{Game.Bus()};
    NotificationUtil::NoArgsMessage(MessageType::MonkeyBuffStartAnimatorStart);
    // The message shows all but one, the same result as ShowMonkeys(2).
    EXPECT_EQ(Shown().size(), Troop->Monkeys().size() - 1);
    EXPECT_EQ(TroopAnimator().GetInteger("state"), 1);
    Run(2);
    EXPECT_EQ(TroopAnimator().GetInteger("state"), 2) << "the run-in marks itself";
    EXPECT_EQ(MonkeyState(0), 0) << "still in the air";
    Run(60);
    // Only the monkeys on show are checked, since one stays hidden.
    for (const int shown : Shown()) {
        EXPECT_EQ(MonkeyState(static_cast<std::size_t>(shown)), 1) << "landed " << shown;
    }
    // Comparing the whole list also rules out a second start event.
    EXPECT_EQ(recorder.Of(BuffType::MonkeyBuff),
              (std::vector<MessageType>{MessageType::BuffStartAnimatorFinish}));
    Run(120);
    // Counts the posts of every buff type, so a stray event for another buff would show up too.
    EXPECT_EQ(recorder.Posts.size(), 1u) << "the run loops without events";

    NotificationUtil::NoArgsMessage(MessageType::MonkeyBuffEndAnimatorStart);
    // The end message sets the troop's state at once; the finish event follows only when the clip
    // has had frames to play.
    EXPECT_EQ(TroopAnimator().GetInteger("state"), -1);
    EXPECT_EQ(MonkeyState(1), 0);
    Run(60);
    EXPECT_EQ(
        recorder.Of(BuffType::MonkeyBuff),
        (std::vector<MessageType>{MessageType::BuffStartAnimatorFinish, MessageType::BuffEndAnimatorFinish}));
    // The clip's finish event and this message are different posts. The test sends this one
    // itself, and the troop must be hidden after it.
    NotificationUtil::NoArgsMessage(MessageType::MonkeyBuffEndAnimatorFinish);
    EXPECT_TRUE(Shown().empty());
}

} // namespace
