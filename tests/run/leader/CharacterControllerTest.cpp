// The invisible leader: its speed factors by distance and run state, what a frame posts in
// each run state (path sample, camera speed, level check), the distance it books, the
// capsule across death, relive and theme change, its buff effects, its sideways handlers,
// its reset and its allocation-free frame.
#include "run/leader/CharacterController.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "frame/bus/EventArgs.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/observers/NormalObserver.h"
#include "run/state/RunGameState.h"
#include "run/state/RunRecordState.h"
#include "run/state/RunStateManager.h"
#include "support/Allocations.h"
#include "support/BareGame.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

namespace {

using State = RunGameStateType;

// The leader template's layout with the parts the leader itself reads.
nlohmann::json LeaderTemplate() {
    // Every effect in the template uses this same bare description, since the tests look at
    // whether an effect loops and plays, not at how it looks.
    const nlohmann::json particle = {{"Type", "ParticleSystem"}};
    // The order of the pushes matters, because the tests reach the parts by child index: the
    // capsule is 0, the speed-up pair 1 and the water effect 7.
    nlohmann::json children = nlohmann::json::array();
    children.push_back({{"Name", "capsule"},
                        {"Tag", "CharacterMainController"},
                        {"Components", {{{"Type", "CapsuleCollider"}, {"IsTrigger", true}}}}});
    children.push_back({{"Name", "speedUp"},
                        {"Children",
                         {{{"Name", "left"}, {"Components", {particle}}},
                          {{"Name", "right"}, {"Components", {particle}}}}}});
    // These five carry no components or children here. They hold indexes 2 to 6, so dropping or
    // reordering one would shift the water effect away from index 7.
    for (const char* rig : {"runRig", "sizeRig", "coin", "cloneRig", "rock"}) {
        children.push_back({{"Name", rig}});
    }
    children.push_back({{"Name", "water"}, {"Components", {particle}}});
    // The template's own scale of 2.0 is not the final one: with the fixture's base scale of 1.5 a
    // reset gives 2.0 * 1.5 = 3.0.
    return {
        {"Name", "CharacterController"}, {"Transform", {{"Scale", {2.0, 2.0, 2.0}}}}, {"Children", children}};
}

// Notes what the leader posts in a frame.
struct Posts : NormalObserver {
    // Subscribes on construction, so a frame stepped after that reaches the handlers below through
    // the bus and the tests need no access to the leader's internals.
    Posts() {
        AddEventHandler(MessageType::UpdateCharacterStateCache,
                        EventHandler::Of<MessageType::UpdateCharacterStateCache, &Posts::OnSample>(this));
        AddEventHandler(MessageType::UpdateCameraControllerSpeed,
                        EventHandler::Of<MessageType::UpdateCameraControllerSpeed, &Posts::OnCamera>(this));
        AddEventHandler(MessageType::CheckLevelLayerUpdate,
                        EventHandler::Of<MessageType::CheckLevelLayerUpdate, &Posts::OnLevel>(this));
    }
    void OnSample(UpdateCharacterStateCacheEventArgs& e) { Sample = e.NewPosition; }
    // Packs two values into one vector: x holds the speed and y holds the leader's z position, so
    // a leader standing at z 3 gives (0, 3).
    void OnCamera(UpdateCameraControllerSpeedEventArgs& e) { Camera = glm::vec2(e.NewSpeed, e.PositionZ); }
    void OnLevel(CheckLevelLayerUpdateEventArgs& e) { LevelX = e.CurCharacterControllerPositionX; }

    // An empty optional means that no such message has arrived, which a default position or zero
    // could not tell apart from a real post. A later post overwrites the earlier one.
    std::optional<glm::vec3> Sample;
    std::optional<glm::vec2> Camera;
    std::optional<float> LevelX;
};

// Looks on the transform's own object, so the caller must pass the left or right child of the
// speed-up pair, not their parent.
engine::ParticleSystem* ParticleAt(const engine::Transform& transform) {
    return transform.GetGameObject()->GetComponent<engine::ParticleSystem>();
}

// Builds a leader in a bare game, without the start-up scene. A test picks a run state and a
// position, steps one frame, then reads the leader's state and the messages caught in m_posts.
class CharacterControllerTest : public ::testing::Test {
protected:
    CharacterControllerTest()
        : m_leader(std::make_unique<CharacterController>(CharacterControllerParameters{}, 1.5f,
                                                         LeaderTemplate(), "leader fixture")) {
        // Fixes the frame step at 0.02 s, so at the base speed of 58 one frame moves the leader 58
        // * 0.02 = 1.16 units.
        m_game.Engine().GetTime().BeginFrame(0.02);
    }

    // One frame in `state` from x, with the start line at 0.
    void StepFrom(State state, float x, float z = 0.0f) {
        // Sets the state directly instead of playing the run up to it, so that a single Update
        // shows the effect of this state and this position alone.
        RunStateManager::Current().Game->State = state;
        m_leader->Transform->SetPosition(glm::vec3(x, 0.0f, z));
        // Put back before each step because a step in Prepare moves the start line. Left near
        // 1100, it would make a following step at x 2000 count as a distance of about 900 and
        // change its speed factor.
        m_leader->ControllerParameters.StartPosition.x = 0.0f;
        m_leader->Update();
    }

    // Relies on the capsule being the template's first child and reads the collider's own enabled
    // flag, not whether its object is active.
    bool CapsuleOn() const {
        return m_leader->Transform->GetChild(0)
            ->GetGameObject()
            ->GetComponent<engine::CapsuleCollider>()
            ->Enabled();
    }

    // The game comes first so that it exists before the leader and the observer are built and is
    // destroyed after both of them.
    BareGame m_game;
    std::unique_ptr<CharacterController> m_leader;
    Posts m_posts;
};

TEST_F(CharacterControllerTest, SpeedScaleIsTheDistanceBandTimesTheRunStateFactor) {
    // The expected value is the product of both factors. At 1100, halfway between 200 and 2000,
    // the distance factor is 1.15, halfway between 1.0 and 1.3; at 5000 it is still 1.3.
    // ThemeChange halves it, so 2000 gives 1.3 * 0.5 = 0.65, and the four standing states give 0
    // whatever the distance.
    struct Case {
        State RunState;
        float X;
        float Expected;
    };
    // In Prepare the start line follows the leader, so the distance factor stays 1.
    const Case cases[] = {
        {State::Play, 200.0f, 1.0f},           {State::Play, 1100.0f, 1.15f},
        {State::Play, 2000.0f, 1.3f},          {State::Play, 5000.0f, 1.3f},
        {State::ReliveAnswer, 1100.0f, 1.15f}, {State::Prepare, 1100.0f, 1.0f},
        {State::ThemeChange, 200.0f, 0.5f},    {State::ThemeChange, 2000.0f, 0.65f},
        {State::SharePause, 1100.0f, 0.0f},    {State::Pause, 1100.0f, 0.0f},
        {State::BeforeScore, 1100.0f, 0.0f},   {State::Score, 2000.0f, 0.0f},
    };
    for (const Case& c : cases) {
        StepFrom(c.RunState, c.X);
        const CharacterControllerState& s = m_leader->ControllerState;
        EXPECT_NEAR(s.CurSpeedScale, c.Expected, 1e-5f)
            << "state " << static_cast<int>(c.RunState) << " at x " << c.X;
        // The forward speed is the base of 58 times the factor, for example 58 * 1.15 = 66.7 at x
        // 1100 in Play.
        EXPECT_NEAR(s.CurXSpeed, 58.0f * c.Expected, 0.02f) << "state " << static_cast<int>(c.RunState);
        // Uses the speed just computed, so the new factor must already apply in the frame that
        // computes it: from 200 in Play the leader ends at 201.16.
        EXPECT_NEAR(m_leader->Transform->Position().x, c.X + s.CurXSpeed * 0.02f, 1e-3f)
            << "the leader moves by its speed times the game frame step";
    }
}

TEST_F(CharacterControllerTest, BuffAndAbilityFactorsScaleTheSpeed) {
    // The two factors multiply to 1, which leaves 1.15 for the distance times 0.5 for the theme
    // change, 0.575. Losing the buff factor alone would halve that and losing the ability factor
    // alone would double it.
    m_leader->ControllerState.CurBuffSpeedScale = 2.0f;
    m_leader->ControllerState.CurAbleSpeedScale = 0.5f;
    StepFrom(State::ThemeChange, 1100.0f);
    EXPECT_NEAR(m_leader->ControllerState.CurSpeedScale, 1.15f * 0.5f, 1e-5f);
}

TEST_F(CharacterControllerTest, InPauseTheLeaderStandsRecordsNoSampleButStillPostsCameraAndLevel) {
    // The z of 3 is there to be recognised in the camera message, whose speed is 0. With no speed
    // the position stays untouched, so exact comparison holds.
    StepFrom(State::Pause, 500.0f, 3.0f);
    EXPECT_EQ(m_leader->Transform->Position(), glm::vec3(500.0f, 0.0f, 3.0f));
    EXPECT_FALSE(m_posts.Sample.has_value());
    ASSERT_TRUE(m_posts.Camera.has_value());
    EXPECT_EQ(*m_posts.Camera, glm::vec2(0.0f, 3.0f));
    ASSERT_TRUE(m_posts.LevelX.has_value());
    EXPECT_EQ(*m_posts.LevelX, 500.0f);
}

TEST_F(CharacterControllerTest, TheRunningStatesRecordTheirMovedPositionAsASample) {
    for (const State state : {State::Prepare, State::Play, State::ThemeChange, State::ReliveAnswer}) {
        // Cleared for each state, or a sample left from the state before would hide one that posts
        // nothing.
        m_posts.Sample.reset();
        StepFrom(state, 100.0f);
        ASSERT_TRUE(m_posts.Sample.has_value()) << "state " << static_cast<int>(state);
        // Equality with the position after the frame shows that the sample is posted after the
        // move; one taken before it would still read x 100.
        EXPECT_EQ(*m_posts.Sample, m_leader->Transform->Position());
        EXPECT_GT(m_posts.Sample->x, 100.0f);
        EXPECT_NEAR(m_posts.Camera->x, m_leader->ControllerState.CurXSpeed, 1e-6f);
    }
}

TEST_F(CharacterControllerTest, InThemeChangeTheLeaderRunsAtHalfSpeed) {
    // Both steps start from x 100, so the distance factor is the same in both and the ratio shows
    // the run state's factor alone.
    StepFrom(State::Play, 100.0f);
    const float full = m_leader->Transform->Position().x - 100.0f;
    StepFrom(State::ThemeChange, 100.0f);
    const float half = m_leader->Transform->Position().x - 100.0f;
    EXPECT_NEAR(half, full / 2.0f, 1e-4f);
}

TEST_F(CharacterControllerTest, TheCapsuleIsOffFromDeathOrThemeChangeUntilReliveOrInit) {
    EXPECT_TRUE(CapsuleOn());
    m_leader->Dead();
    EXPECT_FALSE(CapsuleOn()) << "an emptied queue catches nothing";
    // The z of -12 stands for a leader that died off centre. Relive sets z to 0 and keeps x and y.
    m_leader->Transform->SetPosition(glm::vec3(300.0f, 1.0f, -12.0f));
    m_leader->Relive();
    EXPECT_TRUE(CapsuleOn());
    EXPECT_EQ(m_leader->Transform->Position(), glm::vec3(300.0f, 1.0f, 0.0f))
        << "a relive centres the leader";
    m_leader->StartChangeTheme();
    EXPECT_FALSE(CapsuleOn());
    // Nothing has switched the capsule back on since the theme change began, so this shows that a
    // reset does it without a relive.
    m_leader->Reset();
    EXPECT_TRUE(CapsuleOn());
}

TEST_F(CharacterControllerTest, InitPlacesTheLeaderAndScalesItByTheBaseScale) {
    // Sets the spot that a reset returns to. The far position and the buff factor of 3 below are
    // leftovers of a run that the reset must clear.
    m_leader->ControllerParameters.OriPosition = glm::vec3(4.0f, 0.0f, 1.0f);
    m_leader->Transform->SetPosition(glm::vec3(900.0f, 0.0f, 0.0f));
    m_leader->ControllerState.CurBuffSpeedScale = 3.0f;
    m_leader->Reset();
    EXPECT_EQ(m_leader->Transform->Position(), glm::vec3(4.0f, 0.0f, 1.0f));
    EXPECT_EQ(m_leader->Transform->LocalScale(), glm::vec3(3.0f));
    EXPECT_EQ(m_leader->ControllerState.CurBuffSpeedScale, 1.0f);
    // The factor applies on top of the scale from the reset, 3.0 * 0.5 = 1.5, and does not replace
    // it.
    m_leader->UpdateScale(0.5f);
    EXPECT_EQ(m_leader->Transform->LocalScale(), glm::vec3(1.5f));
}

TEST_F(CharacterControllerTest, ASidewaysStepMovesTheLeaderOnceAfterAReset) {
    // The leader was already set up when it was built, so this reset is a second round of
    // subscribing. Two handlers would take the step twice and end at z -8 instead of -3.
    m_leader->Reset();
    m_leader->Transform->SetPosition(glm::vec3(0.0f, 0.0f, 2.0f));
    // A positive step lowers z: 2 - 5 = -3. The same signed step is kept in OffsetMovement.
    NotificationUtil::CharacterControllerChangeZPostion(5.0f);
    EXPECT_EQ(m_leader->Transform->Position().z, -3.0f) << "the reset left one handler on the bus";
    EXPECT_EQ(m_leader->OffsetMovement, glm::vec3(0.0f, 0.0f, -5.0f));
}

TEST_F(CharacterControllerTest, ASidewaysSpeedIsClampedAndABigLeaderIsHeldAtTheEdges) {
    struct Case {
        bool Big;
        float Z;
        float Asked;
        float Expected;
    };
    // A request of 3 is cut to 1. A negative speed leads towards larger z, so a big leader at z 25
    // is stopped for -0.4 but may return with 0.4, and at -25 the signs swap. At z 10 it is not
    // held, nor is a normal leader at 30.
    const Case cases[] = {
        {false, 0.0f, 3.0f, 1.0f},   {false, 0.0f, -0.4f, -0.4f}, {false, 30.0f, -0.4f, -0.4f},
        {true, 25.0f, -0.4f, 0.0f},  {true, -25.0f, 0.4f, 0.0f},  {true, 25.0f, 0.4f, 0.4f},
        {true, 10.0f, -0.4f, -0.4f},
    };
    for (const Case& c : cases) {
        m_leader->IsBigBuff = c.Big;
        m_leader->Transform->SetPosition(glm::vec3(0.0f, 0.0f, c.Z));
        NotificationUtil::CharacterControllerChangeZSpeed(c.Asked);
        EXPECT_EQ(m_leader->ControllerState.CurZSpeedScale, c.Expected) << "big " << c.Big << " z " << c.Z;
        // The target gets the same limited value as the current speed, so the target cannot pull
        // the leader past the limit afterwards.
        EXPECT_EQ(m_leader->ControllerState.TargetZSpeedScale, c.Expected);
    }
}

TEST_F(CharacterControllerTest, BuffEffectsLoopWhileShownAndRunOutWhenHidden) {
    engine::Transform& leader = *m_leader->Transform;
    // The speed-up effect is a pair and both halves must follow the buff, so the loops below check
    // left and right as well as the water.
    engine::ParticleSystem* speedUp[] = {ParticleAt(*leader.GetChild(1)->GetChild(0)),
                                         ParticleAt(*leader.GetChild(1)->GetChild(1))};
    engine::ParticleSystem* water = ParticleAt(*leader.GetChild(7));
    EXPECT_FALSE(water->GetGameObject()->ActiveSelf()) << "Init hides the water effect";
    m_leader->ShowSpeedupBuffEffect();
    m_leader->ShowIgnoreWaterBuffEffect();
    for (engine::ParticleSystem* effect : {speedUp[0], speedUp[1], water}) {
        EXPECT_TRUE(effect->Loop());
        EXPECT_TRUE(effect->IsPlaying());
    }
    EXPECT_TRUE(water->GetGameObject()->ActiveSelf());
    // Hiding clears the loop flag on all three effects. The speed-up pair stays to finish its
    // current cycle, while the water effect's object is switched off as well.
    m_leader->HideSpeedupBuffEffect();
    m_leader->HideIgnoreWaterBuffEffect();
    for (engine::ParticleSystem* effect : {speedUp[0], speedUp[1], water}) {
        EXPECT_FALSE(effect->Loop());
    }
    EXPECT_TRUE(speedUp[0]->IsPlaying()) << "a hidden speed-up effect runs out rather than stopping";
    EXPECT_FALSE(water->GetGameObject()->ActiveSelf());
}

TEST_F(CharacterControllerTest, AFrameStepAllocatesNothing) {
    // The first frame runs outside the count, so whatever is set up once on first use is not
    // charged to the steady frames. The observer stays subscribed, so posting the messages is part
    // of what is counted.
    StepFrom(State::Play, 0.0f);
    const long allocations = AllocationsDuring([&] {
        for (int frame = 0; frame < 20; ++frame) {
            m_leader->Update();
        }
    });
    EXPECT_EQ(allocations, 0);
}

// The distance booked is the way from the start line less 50, cut to whole units; the
// record shows a tenth of it and only while it grows.
TEST(CharacterControllerDistance, BooksTheWayFromTheStartLineLessFifty) {
    // Takes the full start-up instead of the bare game, because booking a distance goes through
    // the run record and its stored data.
    GameHarness game;
    game.FinishStartUp();
    CharacterController leader(CharacterControllerParameters{}, 1.0f, LeaderTemplate(), "leader fixture");
    RunRecordState& record = *RunStateManager::Current().Record;
    // In Pause the leader stands still but still books its distance, so the booked value belongs
    // to exactly the x set below.
    RunStateManager::Current().Game->State = State::Pause;
    leader.ControllerParameters.StartPosition.x = 100.0f;
    struct Case {
        float X;
        int Shown;
    };
    // With the start line at 100, x 159.9 leaves 9.9, cut to 9 and shown as 0, while 160 leaves 10
    // and shows 1; 329.9 leaves 179 whole units and shows 17. The rows must rise, since the record
    // does not go back.
    const Case cases[] = {{130.0f, 0}, {159.9f, 0}, {160.0f, 1}, {329.9f, 17}, {1100.0f, 95}};
    for (const Case& c : cases) {
        leader.Transform->SetPosition(glm::vec3(c.X, 0.0f, 0.0f));
        leader.Update();
        EXPECT_EQ(record.GetCurRunDistance(), c.Shown) << "at x " << c.X;
    }
}

} // namespace
