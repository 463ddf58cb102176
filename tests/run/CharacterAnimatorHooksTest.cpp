// The state behaviours of the leader's rigs, driven through the shipped leader template:
// a join or clone clears its "trigger" on entry and reports its end exactly once; the size
// rig's call-backs walk "state" through a grow and back; a call-back left at -1000 leaves
// "state" alone.
#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/bus/NotificationCenter.h"
#include "run/hooks/CharacterAnimatorStateCallBack.h"
#include "support/BareGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Drives the animators on the leader prefab's children the way the game does: a test sets
// parameters, steps whole frames, and reads back parameters, state names, bus calls and slot
// scales. LeaderRigs builds the leader once per test, and the constants below pick the rig by
// child index. The last test instead builds call-back behaviours from JSON and calls their enter
// and exit by hand, so no transition of the rig takes part.
constexpr int RunRig = 2;
constexpr int SizeRig = 3;
constexpr int CloneRig = 5;

struct Counter {
    int Calls = 0;
    void Handle() { ++Calls; }
};

class LeaderRigs : public ::testing::Test {
protected:
    void SetUp() override {
        m_leader = Game.Test().Instantiate("Prefab/Character/CharacterController");
        Game.Engine().Step();
    }
    engine::Animator& Rig(int child) {
        // The child must exist and carry an Animator, since both pointers are dereferenced here.
        return *m_leader->GetTransform().GetChild(child)->GetGameObject()->GetComponent<engine::Animator>();
    }
    float SlotScale(int slot) const {
        return m_leader->GetTransform().GetChild(SizeRig)->GetChild(slot)->LocalScale().x;
    }
    // Steps whole frames (a sixtieth of a second each) for about `seconds`.
    void Run(double seconds) {
        // The product is cut to a whole number and one frame is added, so Run(1.0) steps 61 frames
        // and Run(1.5) steps 91.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0) + 1; ++frame) {
            Game.Engine().Step();
        }
    }

    BareGame Game;
    engine::GameObject* m_leader = nullptr;
};

struct TriggeredRig {
    const char* Name;
    int Child;
    MessageType Finish;
    const char* State;
    friend void PrintTo(const TriggeredRig& rig, std::ostream* os) { *os << rig.Name; }
};

class TriggeredRigs : public LeaderRigs, public ::testing::WithParamInterface<TriggeredRig> {};

TEST_P(TriggeredRigs, ClearTheTriggerOnEntryAndReportTheEndOnce) {
    const TriggeredRig& rig = GetParam();
    Counter finished;
    Game.Bus().AddEventHandler(rig.Finish, EventHandler::Of<&Counter::Handle>(&finished));
    engine::Animator& animator = Rig(rig.Child);

    animator.SetBool("trigger", true);
    Game.Engine().Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName(rig.State));
    EXPECT_FALSE(animator.GetBool("trigger"));
    EXPECT_EQ(finished.Calls, 0) << "not while it plays";

    Run(1.0);
    EXPECT_EQ(finished.Calls, 1);
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo().IsName(rig.State)) << "back at rest";
    // A second stretch at rest shows up an end that is reported again in later frames.
    Run(1.0);
    EXPECT_EQ(finished.Calls, 1) << "once per animation";

    animator.SetBool("trigger", true);
    Run(1.0);
    // The counter is never cleared, so 2 means one report from each of the two triggers.
    EXPECT_EQ(finished.Calls, 2) << "the next catch plays it again";
    // The handler holds the address of a local, so it has to leave the bus before this function
    // returns.
    Game.Bus().RemoveEventHandler(rig.Finish, EventHandler::Of<&Counter::Handle>(&finished));
}

INSTANTIATE_TEST_SUITE_P(
    Leader, TriggeredRigs,
    ::testing::Values(TriggeredRig{"Join", RunRig, MessageType::CharacterQueueAddFinish, "Join"},
                      TriggeredRig{"Clone", CloneRig, MessageType::CharacterCloneFinish, "Clone"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LeaderRigs, SizeRigGrowsHoldsAndComesBackThroughItsCallBacks) {
    engine::Animator& size = Rig(SizeRig);
    size.SetInteger("type", 0);
    size.SetInteger("state", 1);
    Run(1.0);
    EXPECT_EQ(size.GetInteger("state"), 2) << "the grow state marks itself held";
    EXPECT_GT(SlotScale(0), 1.5f);
    // Comparing two slots far apart catches a clip that scales just some of them.
    EXPECT_FLOAT_EQ(SlotScale(0), SlotScale(13));

    size.SetInteger("state", -1);
    Run(1.5);
    EXPECT_EQ(size.GetInteger("state"), 0);
    EXPECT_FLOAT_EQ(SlotScale(0), 1.0f);

    // No frame runs between these two calls, so the rig sees type 1 together with the request to
    // change size.
    size.SetInteger("type", 1);
    size.SetInteger("state", 1);
    Run(1.0);
    EXPECT_LT(SlotScale(5), 0.8f) << "type 1 shrinks";
}

TEST_F(LeaderRigs, CallBackAtMinusThousandChangesNothing) {
    engine::Animator& size = Rig(SizeRig);
    // 7 is neither -1000 nor a value written further down, so a stray write would show. No frame
    // is stepped from here on, which keeps the rig's own states from changing it.
    size.SetInteger("state", 7);
    // EnterValue and ExitValue are left out on purpose, so the behaviour runs on its defaults.
    const nlohmann::json fields = {{"Type", "CharacterAnimatorStateCallBack"}};
    const auto idle = engine::StateBehaviourRegistry::Create(engine::FieldReader(fields, "test"));
    idle->OnStateEnter(size, size.GetCurrentAnimatorStateInfo(), 0);
    idle->OnStateExit(size, size.GetCurrentAnimatorStateInfo(), 0);
    EXPECT_EQ(size.GetInteger("state"), 7);

    // The two values differ, so a behaviour that swapped enter and exit would fail.
    const nlohmann::json both = {
        {"Type", "CharacterAnimatorStateCallBack"}, {"EnterValue", 3}, {"ExitValue", -1}};
    const auto walk = engine::StateBehaviourRegistry::Create(engine::FieldReader(both, "test"));
    walk->OnStateEnter(size, size.GetCurrentAnimatorStateInfo(), 0);
    EXPECT_EQ(size.GetInteger("state"), 3);
    walk->OnStateExit(size, size.GetCurrentAnimatorStateInfo(), 0);
    EXPECT_EQ(size.GetInteger("state"), -1);
}

} // namespace
