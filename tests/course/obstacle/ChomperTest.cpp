// The biting plant: idle until its first tick, then it watches the runner about the vertical
// only; a character it meets hears which chomper bit it, an item or a buff ends it, the last
// moment of its bite ends it too, and a second end only repeats the puff.
#include "course/obstacle/Chomper.h"

#include "course/CourseFixture.h"
#include "course/obstacle/ChomperAi.h"
#include "course/obstacle/ChomperCollider.h"
#include "engine/anim/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "frame/GlobalIntConst.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/observers/NormalObserver.h"
#include "pools/PrefabPool.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace coursetest {
namespace {

// Idle loops until the bool "trigger" is set, which leads to Bite. The event time equals the
// length of Bite, 0.6, so ChomperDead is called at the very end of the clip, on the Chomper
// component that ChomperTree puts on the same object as the Animator.
constexpr const char* BiteController = R"({
  "Parameters": [{"Name": "trigger", "Type": "Bool"}],
  "States": [
    {"Name": "Idle", "Length": 1, "Loop": true,
     "Transitions": [{"To": "Bite", "Conditions": [{"Parameter": "trigger", "Mode": "If"}]}]},
    {"Name": "Bite", "Length": 0.6,
     "Events": [{"Time": 0.6, "Component": "Chomper", "Method": "ChomperDead"}]}]})";

// The order of the children matters: SetUp takes child 1 as the plant. The plant and its head
// carry one sphere collider each, which is where the 2 of a living chomper in CollidersOn comes
// from.
constexpr const char* ChomperTree = R"({"Name": "chomper", "Tag": "Chomper",
  "Components": [{"Type": "Animator", "Controller": "Animators/Bite"}, {"Type": "Chomper"}],
  "Children": [
    {"Name": "near"},
    {"Name": "plant", "Tag": "Chomper",
     "Components": [{"Type": "SphereCollider", "Radius": 1, "IsTrigger": true}, {"Type": "ChomperCollider"}],
     "Children": [{"Name": "head",
                   "Components": [{"Type": "SphereCollider", "Radius": 0.5, "IsTrigger": true}]}]}]})";

constexpr const char* DeadEffect = "chomperDeadEffect";

// What the chomper tells the characters and itself.
struct ChomperListener final : NormalObserver {
    ChomperListener() {
        AddEventHandler(
            MessageType::ChomperColliderCharacter,
            EventHandler::Of<MessageType::ChomperColliderCharacter, &ChomperListener::OnBite>(this));
        AddEventHandler(MessageType::ChomperDead,
                        EventHandler::Of<MessageType::ChomperDead, &ChomperListener::OnDead>(this));
    }
    // Keeps the collider as well as the id, so a case can check that the report names the very
    // object that touched the plant.
    void OnBite(ChomperColliderCharacterEventArgs& e) { Bites.push_back({e.ChomperId, e.Collider}); }
    void OnDead(ChomperDeadEventArgs& e) { Deaths.push_back(e.ChomperId); }
    struct Bite {
        int Id;
        engine::Collider* Collider;
    };
    std::vector<Bite> Bites;
    std::vector<int> Deaths;
};

// The chomper is built outside the obstacle pools and wrapped in a hand-filled PrefabElement. The
// tests therefore tick it themselves with Update, put it back with Reset and hand contacts
// straight to its collider.
class ChomperTest : public CourseTest {
protected:
    // The yaw is 0, so a yaw measured later comes from facing the runner alone, while the uneven x
    // and z show whether turning disturbs the tilt.
    static constexpr glm::vec3 RestPose{10.0f, 0.0f, 5.0f};

    // The controller and the effect template are written before the pool and the tree that name
    // them. The element gets its object and transform before the ai is built on it.
    void SetUp() override {
        CourseTest::SetUp();
        WriteContent("Animators/Bite.json", BiteController);
        WriteTemplate("Prefab/Effect/chomperDeadEffect", R"({"Name": "puff", "Tag": "Effect"})");
        Pools({Pool(DeadEffect, ObjectType::Effect, 4, "Prefab/Effect/chomperDeadEffect")});
        Effects();
        engine::GameObject* chomper = Test().InstantiateTree(nlohmann::json::parse(ChomperTree));
        chomper->GetTransform().SetPosition({50.0f, 0.0f, 0.0f});
        chomper->GetTransform().SetEulerAngles(RestPose);
        m_element.CacheObj = chomper;
        m_element.CacheTransform = &chomper->GetTransform();
        m_plant = chomper->GetTransform().GetChild(1)->GetGameObject();
        m_ai = std::make_unique<ChomperAi>(&m_element);
        // This id must come back from the collider, in the bite reports and in the death messages;
        // 8 is used for a chomper that is not this one.
        m_ai->ObjectId = 7;
        Step();
    }
    void TearDown() override {
        // The ai works on the chomper through m_element, so it goes before the base takes down
        // what the chomper stands on.
        m_ai.reset();
        CourseTest::TearDown();
    }

    engine::Transform& Copy() { return *m_element.CacheTransform; }
    ChomperCollider& Collider() { return *m_plant->GetComponent<ChomperCollider>(); }
    // Counts the enabled sphere colliders of the plant and its head together: 2 while it can bite,
    // 0 once it is dead.
    int CollidersOn() {
        std::vector<engine::SphereCollider*> colliders;
        m_plant->GetComponentsInChildren<engine::SphereCollider>(colliders, true);
        int on = 0;
        for (const engine::SphereCollider* collider : colliders) {
            on += collider->Enabled() ? 1 : 0;
        }
        return on;
    }
    int Puffs() { return Spawn(ObjectType::Effect).GetPrefabPool(DeadEffect)->ActivityNumber(); }
    // The tag also serves as the name. No position is set because the tests pass the collider to
    // OnTriggerEnter themselves instead of waiting for an overlap.
    engine::Collider* Other(const char* tag) {
        engine::GameObject* other = World().CreateGameObject(tag);
        other->SetTag(tag);
        return other->AddComponent<engine::SphereCollider>();
    }
    // The yaw in (-180, 180].
    float Yaw() {
        // The remainder brings 270 to -90 and leaves values in [-180, 180]. Half a turn can come
        // out at either end, so anything within 0.001 of -180, such as -179.9995, is folded to 180
        // and compares well with the expected 180.
        const float y = std::remainder(Copy().EulerAngles().y, 360.0f);
        return y <= -180.0f + 1e-3f ? 180.0f : y;
    }

    // Declared before m_ai, which keeps a pointer to it, so that it is destroyed after the ai.
    PrefabElement m_element;
    engine::GameObject* m_plant = nullptr;
    std::unique_ptr<ChomperAi> m_ai;
};

TEST_F(ChomperTest, FromItsFirstTickItFacesTheRunnerAboutTheVerticalKeepingItsRestTilt) {
    struct Case {
        glm::vec3 Leader;
        float Yaw;
    };
    // The chomper stands at (50, 0, 0), and the yaw is the angle of the offset in x and z. A
    // leader at (0, 3, 50) is 50 back in x and 50 on in z, which gives -45; one at (60, -2, 0) is
    // 10 ahead in x, which gives 90. The heights 3 and -2 must not change the tilt.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, -90.0f},  {{0.0f, 3.0f, 50.0f}, -45.0f}, {{50.0f, 0.0f, -30.0f}, 180.0f},
        {{60.0f, -2.0f, 0.0f}, 90.0f}, {{50.0f, 0.0f, 30.0f}, 0.0f},
    };
    // The leader is already at the first case's place, yet the yaw is still 0: only Update turns
    // the plant.
    m_leader->SetPosition(cases[0].Leader);
    EXPECT_NEAR(Copy().EulerAngles().y, 0.0f, 1e-3f) << "idle before its first tick";
    for (const Case& c : cases) {
        m_leader->SetPosition(c.Leader);
        // A single Update has to make the whole turn, for example from -90 to -45, so a gradual
        // turn would fail here.
        m_ai->Update();
        EXPECT_TRUE(m_ai->Started());
        EXPECT_NEAR(Yaw(), c.Yaw, 1e-2f) << c.Leader.x << " " << c.Leader.z;
        EXPECT_NEAR(Copy().EulerAngles().x, RestPose.x, 1e-2f);
        EXPECT_NEAR(Copy().EulerAngles().z, RestPose.z, 1e-2f);
    }
    EXPECT_EQ(Collider().ObjectId, 7);
}

TEST_F(ChomperTest, ACharacterHearsWhichChomperBitItAndItemsOrBuffsEndIt) {
    struct Case {
        const char* Tag;
        bool Bites;
        bool Ends;
    };
    const Case cases[] = {
        {"Character", true, false}, {"ItemBody", false, true},  {"DinoRock", false, true},
        {"Crab", false, true},      {"Bull", false, true},      {"MonkeyBuffCollider", false, true},
        {"Shark", false, false},    {"Untagged", false, false},
    };
    for (const Case& c : cases) {
        ChomperListener listener;
        // An earlier case may have left the chomper dead. Reset revives it but also makes it not
        // started, so an Update has to follow before the contact.
        m_ai->Reset();
        m_ai->Update();
        engine::Collider* other = Other(c.Tag);
        Collider().OnTriggerEnter(other);
        // Asserted, not just expected, because the first bite is read by index below.
        ASSERT_EQ(listener.Bites.size(), c.Bites ? 1u : 0u) << c.Tag;
        if (c.Bites) {
            EXPECT_EQ(listener.Bites[0].Id, 7);
            EXPECT_EQ(listener.Bites[0].Collider, other);
        }
        // Exactly one death with its own id is expected; the ai must have taken the same contact
        // as its end.
        EXPECT_EQ(listener.Deaths, c.Ends ? std::vector<int>{7} : std::vector<int>{}) << c.Tag;
        EXPECT_EQ(m_ai->IsDead(), c.Ends) << c.Tag;
    }
}

TEST_F(ChomperTest, ItDiesOnceForItsOwnIdAndASecondDeathOnlyRepeatsThePuff) {
    m_ai->Update();
    ASSERT_EQ(CollidersOn(), 2);
    NotificationUtil::ChomperDead(8);
    EXPECT_FALSE(m_ai->IsDead()) << "another chomper's death";
    EXPECT_EQ(Puffs(), 0);

    NotificationUtil::ChomperDead(7);
    EXPECT_TRUE(m_ai->IsDead());
    EXPECT_EQ(CollidersOn(), 0);
    EXPECT_EQ(Puffs(), 1);
    const float yaw = Yaw();
    // Moving the leader gives a living chomper a new direction to face, so an unchanged yaw shows
    // that Update no longer turns it.
    m_leader->SetPosition({50.0f, 0.0f, 40.0f});
    m_ai->Update();
    EXPECT_NEAR(Yaw(), yaw, 1e-3f) << "a dead chomper stops turning";

    NotificationUtil::ChomperDead(7);
    EXPECT_TRUE(m_ai->IsDead());
    EXPECT_EQ(CollidersOn(), 0);
    EXPECT_EQ(Puffs(), 2);

    // Reset has to undo everything death and turning changed: both colliders are on again and the
    // yaw is back at the rest pose's 0.
    m_ai->Reset();
    EXPECT_FALSE(m_ai->Started());
    EXPECT_FALSE(m_ai->IsDead());
    EXPECT_EQ(CollidersOn(), 2);
    EXPECT_NEAR(Copy().EulerAngles().y, 0.0f, 1e-3f);
    EXPECT_NEAR(Copy().EulerAngles().x, RestPose.x, 1e-3f);
}

TEST_F(ChomperTest, TheLastMomentOfItsBiteEndsTheChomperByItsId) {
    m_ai->Update();
    ASSERT_NE(m_element.CacheObj->GetComponent<Chomper>()->cc.Get(), nullptr);
    // Sets the parameter that leads from Idle to Bite, so the death below comes from the clip's
    // event and not from a message sent by the test.
    m_element.CacheObj->GetComponent<engine::Animator>()->SetBool(GlobalIntConst::Trigger, true);
    RunFrame();
    EXPECT_FALSE(m_ai->IsDead()) << "still biting";
    // One frame must end before the bite's 0.6 is over and four must pass it, so this check
    // depends on the frame length that RunFrame uses.
    RunFrame(3);
    EXPECT_TRUE(m_ai->IsDead());
    EXPECT_EQ(Puffs(), 1);
}

} // namespace
} // namespace coursetest
