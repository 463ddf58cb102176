// The tomb: its stone rises when it is spawned, it waits until a camera has seen the stone,
// and once the stone is out of sight again it leaves the shelter for the Decorate pool; a
// tomb that no camera sees stays where it was put until the runner has left it 100 behind.
#include "course/CourseFixture.h"
#include "course/package/TombPackage.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "frame/GlobalIntConst.h"

#include <glm/gtc/quaternion.hpp>

namespace {

// Runs one pooled tomb through simulated frames and checks when its rise starts and when the copy
// goes back. SetUp writes the controller and the template before it builds the pool that reads
// them, then adds a camera at the origin. Each test spawns through Place, turns the camera or
// moves the leader, steps with RunFrame, and reads results that have to agree: the copy's State,
// the shelter's count and the AI's Started.
const glm::quat Identity(1.0f, 0.0f, 0.0f, 0.0f);

// The stone waits risen and rises from below the ground while Trigger is on.
constexpr const char* RiseController = R"({
  "Parameters": [{"Name": "trigger", "Type": "Bool"}],
  "DefaultState": "Idle",
  "States": [
    {"Name": "Idle", "Length": 1, "Loop": true,
     "Transitions": [{"To": "Rise", "Conditions": [{"Parameter": "trigger", "Mode": "If"}]}],
     "Curves": [{"Path": "tomb", "Property": "Position", "Keys": [{"Time": 0, "Value": [0, 0.9, 0]}]}]},
    {"Name": "Rise", "Length": 1, "Loop": false,
     "Transitions": [{"To": "Idle", "Conditions": [{"Parameter": "trigger", "Mode": "IfNot"}]}],
     "Curves": [{"Path": "tomb", "Property": "Position",
                 "Keys": [{"Time": 0, "Value": [0, -0.9, 0]}, {"Time": 1, "Value": [0, 0.9, 0]}]}]}]})";

class TombTest : public coursetest::CourseTest {
protected:
    void SetUp() override {
        CourseTest::SetUp();
        WriteContent("Animators/Rise.json", RiseController);
        // Root and child are both named "tomb". The curves' path and StoneY mean the child, so the
        // rise moves the stone relative to a root that stays where Place put it.
        WriteTemplate("Prefab/Decorate/tomb", R"({"Name": "tomb", "Tag": "Tomb",
            "Components": [{"Type": "Animator", "Controller": "Animators/Rise"}],
            "Children": [{"Name": "tomb", "Transform": {"Position": [0, 0.9, 0]},
                          "Components": [{"Type": "MeshRenderer", "Mesh": "Box"}]}]})");
        // With a single copy in the pool, a later Place can succeed only by handing out the same
        // element, which the pointer comparisons below rely on.
        Pools({Pool("tomb", ObjectType::Decorate, 1, "Prefab/Decorate/tomb")});
        Ais();
        engine::GameObject* eye = World().CreateGameObject("eye");
        m_camera = eye->AddComponent<engine::Camera>();
        m_camera->SetClipPlanes(0.3f, 100.0f);
    }

    PrefabElement* Place(const glm::vec3& at) {
        return Spawn(ObjectType::Decorate).Load("tomb", at, Identity);
    }
    // The cast is unchecked: it holds because the template's tag "Tomb" gives the copy a
    // TombPackage.
    TombAi& Ai(PrefabElement& tomb) { return static_cast<TombPackage&>(*tomb.Package).GetAi(); }
    static float StoneY(PrefabElement& tomb) {
        return tomb.CacheObj->FindChild("tomb")->GetTransform().LocalPosition().y;
    }
    // The camera looks along +z from the origin.
    void LookAway() { m_camera->GetTransform()->SetEulerAngles({0.0f, 180.0f, 0.0f}); }

    engine::Camera* m_camera = nullptr;
};

TEST_F(TombTest, ASeenTombRisesAndGoesBackToItsPoolOnceItIsOutOfSight) {
    PrefabElement* tomb = Place({0.0f, 0.0f, 20.0f});
    ASSERT_NE(tomb, nullptr);
    EXPECT_EQ(m_pools->Shelter.Count(), 1u);
    RunFrame();
    EXPECT_TRUE(Ai(*tomb).Started());
    // Idle already holds the stone at 0.9, so a height under 0.8 shows that Rise is playing.
    EXPECT_LT(StoneY(*tomb), 0.8f) << "rising from the ground";
    RunFrame(8);
    EXPECT_NEAR(StoneY(*tomb), 0.9f, 1e-4f) << "risen";
    EXPECT_TRUE(tomb->State) << "kept while in sight";

    LookAway();
    RunFrame();
    EXPECT_FALSE(tomb->State);
    EXPECT_EQ(m_pools->Shelter.Count(), 0u);
    EXPECT_FALSE(Ai(*tomb).Started());
    // Rise goes back to Idle on IfNot, so a trigger left on would keep the next spawn from rising
    // again.
    EXPECT_FALSE(tomb->CacheObj->GetComponent<engine::Animator>()->GetBool(GlobalIntConst::Trigger));
}

TEST_F(TombTest, ATombNeverSeenStaysAndOneSeenLaterStartsThen) {
    LookAway();
    PrefabElement* tomb = Place({0.0f, 0.0f, 20.0f});
    ASSERT_NE(tomb, nullptr);
    // Forty frames are far more than the nine that complete a rise above, so time alone neither
    // starts nor returns the tomb.
    RunFrame(40);
    EXPECT_TRUE(tomb->State) << "never seen, never returned";
    EXPECT_FALSE(Ai(*tomb).Started());
    EXPECT_EQ(m_pools->Shelter.Count(), 1u);

    m_camera->GetTransform()->SetEulerAngles({0.0f, 0.0f, 0.0f});
    RunFrame();
    EXPECT_TRUE(Ai(*tomb).Started());
    EXPECT_TRUE(tomb->State);
}

TEST_F(TombTest, ATombNoCameraSeesGoesBackOnceTheRunnerIsAHundredPastIt) {
    LookAway();
    PrefabElement* tomb = Place({0.0f, 0.0f, 20.0f});
    ASSERT_NE(tomb, nullptr);
    struct Step {
        float LeaderX;
        bool Kept;
    };
    // The steps share one tomb at x 0 and must run in this order, as the last one returns it. A
    // lead of exactly 100 still keeps it; 100.5 does not.
    for (const Step step : {Step{60.0f, true}, Step{100.0f, true}, Step{100.5f, false}}) {
        SCOPED_TRACE(step.LeaderX);
        PlaceLeader(step.LeaderX);
        RunFrame();
        EXPECT_EQ(tomb->State, step.Kept);
        EXPECT_EQ(m_pools->Shelter.Count(), step.Kept ? 1u : 0u);
    }
    EXPECT_FALSE(Ai(*tomb).Started());
    EXPECT_EQ(Place({200.0f, 0.0f, 20.0f}), tomb) << "the copy is free for the next group";
}

TEST_F(TombTest, AnotherSpawnWaitsToBeSeenAgain) {
    PrefabElement* tomb = Place({0.0f, 0.0f, 20.0f});
    RunFrame();
    ASSERT_TRUE(Ai(*tomb).Started());
    // Reset returns the copy at once, with no frame in between.
    m_pools->Shelter.Reset();
    EXPECT_FALSE(tomb->State) << "a replay returns it";
    EXPECT_FALSE(Ai(*tomb).Started());

    LookAway();
    ASSERT_EQ(Place({0.0f, 0.0f, 30.0f}), tomb);
    RunFrame(4);
    EXPECT_TRUE(tomb->State);
    EXPECT_FALSE(Ai(*tomb).Started());
}

} // namespace
