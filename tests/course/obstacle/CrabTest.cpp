// The walking crab: the walk its lane picks at its first tick, the near trigger's start
// handed on to its body, what each contact does (tip over a ground edge, drown, be crushed
// or burnt) and its return in its first pose.
#include "course/CourseFixture.h"
#include "course/obstacle/CrabAi.h"
#include "course/obstacle/CrabCollider.h"
#include "course/package/CrabPackage.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "frame/GlobalIntConst.h"
#include "pools/PrefabPool.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

namespace coursetest {
namespace {

// The same four constraints as the body's Rigidbody has in CrabTree; a crab that has tipped over
// must have them again when it is next shown.
constexpr std::uint32_t FreezeAll =
    engine::FreezePositionX | engine::FreezePositionY | engine::FreezePositionZ | engine::FreezeRotation;

// Both animators of the crab use this controller. The tests read only the parameters "state" and
// "trigger", so one idle state without transitions is enough.
constexpr const char* WalkController = R"({
  "Parameters": [{"Name": "trigger", "Type": "Bool"}, {"Name": "state", "Type": "Int"}],
  "States": [{"Name": "Idle", "Length": 1, "Loop": true}]})";

// Body() relies on the body being child 1 and the near trigger child 0. The root's Animator holds
// the walk, while the one on "view" has to receive the start. The body's 0.5 height is the first
// pose it must come back to.
constexpr const char* CrabTree = R"({"Name": "crab", "Tag": "Crab",
  "Components": [{"Type": "Animator", "Controller": "Animators/Walk"}],
  "Children": [
    {"Name": "near", "Components": [{"Type": "NearTriggerCollider"}]},
    {"Name": "body", "Tag": "Crab", "Transform": {"Position": [0, 0.5, 0]},
     "Components": [
       {"Type": "Rigidbody", "Mass": 1000,
        "Constraints": ["FreezePositionX", "FreezePositionY", "FreezePositionZ", "FreezeRotation"]},
       {"Type": "SphereCollider", "Radius": 0.8, "IsTrigger": true},
       {"Type": "CrabCollider"}],
     "Children": [{"Name": "view", "Components": [{"Type": "Animator", "Controller": "Animators/Walk"}]}]}]})";

// This pool and the crush pool share one puff template, so only the pool a copy comes from tells
// which effect was shown.
constexpr const char* Splash = "characterDropWaterEffect";
constexpr const char* Crush = "rockDeadEffectS";

// Unlike a hand-ticked obstacle, the crab here is loaded from its pool and ticked by RunFrame, so
// loading, the first tick and the return are the same steps the tests check.
class CrabTest : public CourseTest {
protected:
    void SetUp() override {
        CourseTest::SetUp();
        WriteContent("Animators/Walk.json", WalkController);
        WriteTemplate("Prefab/Obstacle/crab", CrabTree);
        WriteTemplate("Prefab/Effect/puff", R"({"Name": "puff", "Tag": "Effect"})");
        // With a single crab in the pool, each test gives it back before showing the next, and a
        // later Show reuses the copy whose state was just changed.
        Pools({Pool("crab", ObjectType::Obstacle, 1, "Prefab/Obstacle/crab"),
               Pool(Splash, ObjectType::Effect, 2, "Prefab/Effect/puff"),
               Pool(Crush, ObjectType::Effect, 2, "Prefab/Effect/puff")});
        Ais();
        Effects();
    }

    // A crab shown at x 40 and that z; walking after one run frame unless told.
    PrefabElement& Show(float z, bool tick = true) {
        // The quaternion takes w first, so this is no rotation, and the body's world height equals
        // its local height.
        PrefabElement* crab =
            Spawn(ObjectType::Obstacle).Load("crab", {40.0f, 0.0f, z}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_NE(crab, nullptr);
        if (tick) {
            RunFrame();
        }
        return *crab;
    }
    static engine::Transform& Body(const PrefabElement& crab) { return *crab.CacheTransform->GetChild(1); }
    static engine::Animator& Walk(const PrefabElement& crab) {
        return *crab.CacheObj->GetComponent<engine::Animator>();
    }
    static CrabCollider& Contacts(const PrefabElement& crab) {
        return *Body(crab).GetGameObject()->GetComponent<CrabCollider>();
    }
    static engine::Rigidbody& Rigid(const PrefabElement& crab) {
        return *Body(crab).GetGameObject()->GetComponent<engine::Rigidbody>();
    }
    engine::Collider* Other(const char* tag) {
        engine::GameObject* other = World().CreateGameObject(tag);
        other->SetTag(tag);
        // Far below the course, so that frames run later bring no overlap of their own; the
        // contact comes only from the direct OnTriggerEnter call.
        other->GetTransform().SetPosition({0.0f, -50.0f, 0.0f});
        return other->AddComponent<engine::SphereCollider>();
    }
    // Gives the first copy in use, or null when none is. With two copies out it can't tell which
    // is newer, so callers let old effects end first.
    engine::Transform* ShownEffect(const char* effect) {
        for (const auto& element : Spawn(ObjectType::Effect).GetPrefabPool(effect)->ElementArray()) {
            if (element->State) {
                return element->CacheTransform.Get();
            }
        }
        return nullptr;
    }
};

TEST_F(CrabTest, ItsLaneAtItsFirstTickPicksTheWalk) {
    struct Case {
        float Z;
        int State;
    };
    // The sign of z alone does not decide: 2 and 6 give 1, but 1 gives -1 like the negative lanes,
    // and up to 0.5 either side of the middle gives 0.
    const Case cases[] = {{0.0f, 0},   {0.5f, 0},  {-0.5f, 0},  {2.0f, 1},
                          {-2.0f, -1}, {1.0f, -1}, {-1.0f, -1}, {6.0f, 1}};
    for (const Case& c : cases) {
        PrefabElement& crab = Show(c.Z, false);
        // No case expects 99, so even a result of 0 proves that the first tick wrote the
        // parameter.
        Walk(crab).SetInteger(GlobalIntConst::State, 99);
        RunFrame();
        EXPECT_EQ(Walk(crab).GetInteger(GlobalIntConst::State), c.State) << "z " << c.Z;
        EXPECT_TRUE(Contacts(crab).Activity);
        // Returned by hand so that the next case gets a crab that has not had its first tick yet.
        Spawn(ObjectType::Obstacle).Unload(&crab);
        EXPECT_FALSE(Contacts(crab).Activity) << "off once returned";
    }
}

TEST_F(CrabTest, TheNearTriggersStartReachesTheBodysAnimator) {
    PrefabElement& crab = Show(2.0f);
    engine::Animator& view = *Body(crab).GetChild(0)->GetGameObject()->GetComponent<engine::Animator>();
    EXPECT_FALSE(view.GetBool(GlobalIntConst::Trigger));
    // Stands for what the near trigger does on the root's Animator; the following frame has to
    // carry it over to the view.
    Walk(crab).SetBool(GlobalIntConst::Trigger, true);
    RunFrame();
    EXPECT_TRUE(view.GetBool(GlobalIntConst::Trigger));
}

TEST_F(CrabTest, EachContactWhileItWalksEndsItItsOwnWay) {
    struct Case {
        const char* Tag;
        const char* Effect; // null: the crab stays
        glm::vec3 EffectEuler;
    };
    // The body is tilted by (10, 20, 30) when the contact comes.
    const Case cases[] = {
        {"WaterEdge", Splash, {-90.0f, 0.0f, 0.0f}},
        {"WaterHole", Splash, {-90.0f, 0.0f, 0.0f}},
        {"Character", Crush, {-10.0f, 20.0f, 30.0f}},
        {"Bull", Crush, {-10.0f, 20.0f, 30.0f}},
        {"Crab", Crush, {-10.0f, 20.0f, 30.0f}},
        {"DinoRock", Crush, {-10.0f, 20.0f, 30.0f}},
        {"MonkeyBuffCollider", Crush, {-10.0f, 20.0f, 30.0f}},
        {"ItemBody", Crush, {-10.0f, 20.0f, 30.0f}},
        {"Meteor", Crush, {0.0f, 0.0f, 90.0f}},
        {"Magma", Crush, {0.0f, 0.0f, 90.0f}},
        {"Ground", nullptr, {}},
        {"Untagged", nullptr, {}},
    };
    for (const Case& c : cases) {
        PrefabElement& crab = Show(-3.0f);
        Body(crab).SetEulerAngles({10.0f, 20.0f, 30.0f});
        // Read before the contact, because the crab may already be back in its pool when the
        // effect's place is compared.
        const glm::vec3 at = Body(crab).Position();
        Contacts(crab).OnTriggerEnter(Other(c.Tag));
        if (c.Effect == nullptr) {
            EXPECT_TRUE(crab.State) << c.Tag;
            EXPECT_TRUE(Contacts(crab).Activity) << c.Tag;
            // No contact ended this crab, so it is still out and has to be returned before the
            // next case.
            Spawn(ObjectType::Obstacle).Unload(&crab);
            continue;
        }
        EXPECT_FALSE(crab.State) << c.Tag << " returns at once";
        EXPECT_EQ(m_pools->Shelter.Count(), 0u) << c.Tag;
        const engine::Transform* effect = ShownEffect(c.Effect);
        ASSERT_NE(effect, nullptr) << c.Tag;
        EXPECT_NEAR(glm::distance(effect->Position(), at), 0.0f, 1e-4f) << c.Tag;
        const glm::quat expected = engine::Transform::FromEuler(c.EffectEuler);
        // A quaternion and its negative are the same rotation, so the size of the dot product is
        // compared with 1 and not its sign.
        EXPECT_NEAR(std::abs(glm::dot(effect->Rotation(), expected)), 1.0f, 1e-4f) << c.Tag;
        // Cases in a row use the same effect pool, and a puff left over from one would pass for
        // the next one's.
        RunFrame(16);
        ASSERT_EQ(ShownEffect(c.Effect), nullptr) << "the effects are gone before the next case";
    }
}

TEST_F(CrabTest, NothingTouchesItBeforeItsFirstTick) {
    // Without the frame the contacts are not active yet, so a tag that otherwise crushes the crab
    // must do nothing.
    PrefabElement& crab = Show(-3.0f, false);
    Contacts(crab).OnTriggerEnter(Other("Character"));
    EXPECT_TRUE(crab.State);
    EXPECT_EQ(ShownEffect(Crush), nullptr);
}

TEST_F(CrabTest, AtAGroundEdgeItTipsOverOutwardsAndFallsAndIsBackInItsFirstPoseOnReturn) {
    // Both sides of the course are tried, because outwards means growing z on one and falling z on
    // the other.
    for (const float z : {6.0f, -6.0f}) {
        PrefabElement& crab = Show(z);
        const glm::vec3 firstLocal = Body(crab).LocalPosition();
        Contacts(crab).OnTriggerEnter(Other("GroundEdge"));
        EXPECT_FALSE(Walk(crab).Enabled()) << "the walk stops";
        // With only x held, the body can fall and roll across the course but not slide along it,
        // which is why x must still be 40 below.
        EXPECT_EQ(Rigid(crab).Constraints(), engine::FreezePositionX);
        EXPECT_TRUE(Contacts(crab).Activity) << "it stays on the course";
        RunFrame(2);
        EXPECT_LT(Body(crab).Position().y, firstLocal.y) << z;
        // Multiplying by z makes one check serve both sides: at z -6 a body at -6.2 gives 37.2,
        // which is more than 36, just as 6.2 does at z 6.
        EXPECT_GT(Body(crab).Position().z * z, z * z) << "outwards at " << z;
        EXPECT_NEAR(Body(crab).Position().x, 40.0f, 1e-4f);

        RunFrame(4);
        EXPECT_TRUE(crab.State) << "it keeps falling on the course";
        Spawn(ObjectType::Obstacle).Unload(&crab);

        // The crab reference from before the return is read again below, which works because the
        // pool hands out the same copy.
        Show(z);
        EXPECT_TRUE(Walk(crab).Enabled());
        EXPECT_EQ(Rigid(crab).Constraints(), FreezeAll);
        // Speed left from the fall would carry the crab off its first pose on the next run.
        EXPECT_EQ(Rigid(crab).Velocity(), glm::vec3(0.0f));
        EXPECT_NEAR(glm::distance(Body(crab).LocalPosition(), firstLocal), 0.0f, 1e-5f)
            << "back in its first pose";
        Spawn(ObjectType::Obstacle).Unload(&crab);
    }
}

} // namespace
} // namespace coursetest
