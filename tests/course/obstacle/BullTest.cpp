// The charging bull: idle until its first tick, charging at 50 towards the runner, thrown
// off by a character or a buff (the side from the runner's lane), idle again on return.
#include "course/CourseFixture.h"
#include "course/obstacle/BullAi.h"
#include "course/obstacle/BullCollider.h"
#include "engine/anim/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "frame/CustomTimeManager.h"
#include "frame/GlobalIntConst.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/observers/NormalObserver.h"

#include <nlohmann/json.hpp>

namespace coursetest {
namespace {

// The controller has an integer "state" and no transitions, so the parameter keeps whatever the
// bull's code writes and the tests can read it back.
constexpr const char* StateController = R"({
  "Parameters": [{"Name": "state", "Type": "Int"}],
  "DefaultState": "Idle",
  "States": [{"Name": "Idle", "Length": 1, "Loop": true}]})";

// The root is what charges. Its child carries the colliders and the animator for flying, and the
// child's own child "body" has a second animator for running, so the two states are read from
// different objects.
constexpr const char* BullTree = R"({"Name": "bull", "Tag": "Bull", "Children": [
  {"Name": "bull", "Components": [
     {"Type": "Animator", "Controller": "Animators/State"},
     {"Type": "SphereCollider", "Radius": 1, "IsTrigger": true},
     {"Type": "BullCollider"}],
   "Children": [{"Name": "body", "Components": [{"Type": "Animator", "Controller": "Animators/State"}]}]}]})";

// What the bull tells the characters.
struct BullListener final : NormalObserver {
    BullListener() {
        AddEventHandler(MessageType::BullColliderCharacter,
                        EventHandler::Of<MessageType::BullColliderCharacter, &BullListener::OnHit>(this));
    }
    // The hits are copied into a list, so a test can check how many messages came as well as what
    // they said.
    void OnHit(BullColliderCharacterEventArgs& e) { Hits.push_back({e.BullId, e.Collider, e.FlyState}); }
    struct Hit {
        int Id;
        engine::Collider* Collider;
        BullFlyState State;
    };
    std::vector<Hit> Hits;
};

class BullTest : public CourseTest {
protected:
    void SetUp() override {
        CourseTest::SetUp();
        // The controller has to be written before the tree is built, since both animators in the
        // tree refer to it by path.
        WriteContent("Animators/State.json", StateController);
        engine::GameObject* bull = Test().InstantiateTree(nlohmann::json::parse(BullTree));
        // The element is filled in by hand in place of a pool. The bull keeps a pointer to it, so
        // it is a member declared before the bull and outlives it.
        m_element.CacheObj = bull;
        m_element.CacheTransform = &bull->GetTransform();
        m_flyer = bull->GetTransform().GetChild(0)->GetGameObject();
        m_ai = std::make_unique<BullAi>(&m_element);
        m_ai->ObjectId = 7;
        Step();
    }
    void TearDown() override {
        // The bull goes first, while the objects it works on still exist; the base class then
        // takes down the rest.
        m_ai.reset();
        CourseTest::TearDown();
    }

    BullCollider& Collider() { return *m_flyer->GetComponent<BullCollider>(); }
    bool CollidersOn() {
        // Both must be on, since the script and the physics shape are switched separately.
        return Collider().Enabled() && m_flyer->GetComponent<engine::SphereCollider>()->Enabled();
    }
    int FlyState() { return m_flyer->GetComponent<engine::Animator>()->GetInteger(GlobalIntConst::State); }
    // The tag decides how the bull reacts. The tests hand the returned collider straight to the
    // bull's handlers, so no real contact has to be simulated.
    engine::Collider* Other(const char* tag, float z = 0.0f) {
        engine::GameObject* other = World().CreateGameObject(tag);
        other->SetTag(tag);
        other->GetTransform().SetPosition({0.0f, 0.0f, z});
        return other->AddComponent<engine::SphereCollider>();
    }

    PrefabElement m_element;
    engine::GameObject* m_flyer = nullptr;
    std::unique_ptr<BullAi> m_ai;
};

TEST_F(BullTest, IdleUntilItsFirstTickThenChargesAlongItsLeft) {
    EXPECT_FALSE(m_ai->Started());
    EXPECT_EQ(m_ai->Speed(), 0.0f);
    EXPECT_FALSE(CollidersOn());

    m_element.CacheTransform->SetPosition({100.0f, 0.0f, 0.0f});
    m_ai->Update();
    EXPECT_TRUE(m_ai->Started());
    EXPECT_EQ(m_ai->Speed(), BullAi::ChargeSpeed);
    EXPECT_TRUE(CollidersOn());
    EXPECT_EQ(Collider().ObjectId, 7);
    // The running animation is read from the body. Only its range is checked, 0 to 2, because any
    // of the three values is valid.
    const int run =
        m_flyer->GetTransform().GetChild(0)->GetGameObject()->GetComponent<engine::Animator>()->GetInteger(
            GlobalIntConst::State);
    EXPECT_GE(run, 0);
    EXPECT_LE(run, 2);
    // The first tick both starts the bull and moves it, by 50 times the frame time towards
    // negative x.
    EXPECT_FLOAT_EQ(m_element.CacheTransform->Position().x,
                    100.0f - 50.0f * CustomTimeManager::GetDelateTime());
}

TEST_F(BullTest, FliesOnlyForItsOwnIdAndIsIdleAgainOnReturn) {
    m_ai->Update();
    // All bulls hear the same message, so each must compare the id with its own: 8 leaves bull 7
    // charging.
    NotificationUtil::BullFly(8, BullFlyState::FlyLeft);
    EXPECT_EQ(m_ai->Speed(), BullAi::ChargeSpeed) << "another bull's message";

    NotificationUtil::BullFly(7, BullFlyState::FlyRight);
    EXPECT_EQ(m_ai->Speed(), 0.0f);
    EXPECT_EQ(FlyState(), static_cast<int>(BullFlyState::FlyRight));
    EXPECT_FALSE(CollidersOn());

    // The return has to clear the flying state and the started flag as well as stop the listening,
    // so that the next user of the object begins with an idle bull.
    m_ai->Reset();
    EXPECT_FALSE(m_ai->Started());
    EXPECT_EQ(FlyState(), 0);
    NotificationUtil::BullFly(7, BullFlyState::FlyBack);
    EXPECT_EQ(FlyState(), 0) << "a returned bull no longer listens";
}

TEST_F(BullTest, ACharacterLearnsWhichWayTheBullFliesFromTheRunnersLane) {
    struct Case {
        float LeaderZ;
        float BullZ;
        BullFlyState Expected;
    };
    // What counts is the leader's z minus the bull's. Differences of 2 and -2 still give FlyBack,
    // 3 gives FlyRight and -3 FlyLeft. The last two rows move the bull as well: 0 - 2.5 = -2.5 is
    // left and 2 - (-2) = 4 is right, which the leader's position alone would not give.
    const Case cases[] = {
        {3.0f, 0.0f, BullFlyState::FlyRight}, {2.0f, 0.0f, BullFlyState::FlyBack},
        {-2.0f, 0.0f, BullFlyState::FlyBack}, {-3.0f, 0.0f, BullFlyState::FlyLeft},
        {0.0f, 2.5f, BullFlyState::FlyLeft},  {2.0f, -2.0f, BullFlyState::FlyRight},
    };
    BullListener listener;
    m_ai->Update();
    Collider().Start();
    engine::Collider* character = Other("Character");
    for (const Case& c : cases) {
        // The list is emptied for each case, so the size check proves one message per contact.
        listener.Hits.clear();
        m_leader->SetPosition({0.0f, 0.0f, c.LeaderZ});
        m_element.CacheTransform->SetPosition({0.0f, 0.0f, c.BullZ});
        Collider().OnTriggerEnter(character);
        ASSERT_EQ(listener.Hits.size(), 1u) << c.LeaderZ << " " << c.BullZ;
        EXPECT_EQ(listener.Hits[0].Id, 7);
        EXPECT_EQ(listener.Hits[0].Collider, character);
        EXPECT_EQ(listener.Hits[0].State, c.Expected) << c.LeaderZ << " " << c.BullZ;
    }
}

TEST_F(BullTest, ABuffOrADinosaurRockThrowsItBackAndOtherTagsDoNothing) {
    struct Case {
        const char* Tag;
        bool Flies;
    };
    const Case cases[] = {
        {"MonkeyBuffCollider", true}, {"DinoRock", true}, {"Crab", false}, {"Untagged", false}};
    for (const Case& c : cases) {
        // A bull thrown off in one case stays stopped, so each case returns it and starts it again
        // with a tick.
        m_ai->Reset();
        m_ai->Update();
        Collider().OnCollisionEnter(Other(c.Tag));
        // A charge that goes on is checked as well as one that stops, so a tag that is wrongly
        // accepted fails here too.
        EXPECT_EQ(m_ai->Speed(), c.Flies ? 0.0f : BullAi::ChargeSpeed) << c.Tag;
        EXPECT_EQ(FlyState(), c.Flies ? static_cast<int>(BullFlyState::FlyBack) : 0) << c.Tag;
    }
}

} // namespace
} // namespace coursetest
