// Drag-to-steer on a leader object: the first frame of a drag, the movement per pixel and
// per steering setting, the tilt, the release of a ready ability and the states in which
// the finger does nothing.
#include "run/input/InputManager.h"

#include "data/DataManager.h"
#include "data/RecordData.h"
#include "data/SettingData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "frame/bus/EventHandler.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/config/GameGlobalConfig.h"
#include "run/state/RunStateManager.h"
#include "support/BareGame.h"
#include "support/TestWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// The handlers are bound to the address of a counter, so each one is a fixture member and not a
// temporary.
struct Counter {
    int Calls = 0;
    void On() { ++Calls; }
};

// The fixture leaves the input ready to steer: leader set, Init done, run in play and no rock
// active. A test that wants the finger ignored takes one of these away.
class InputManagerTest : public ::testing::Test {
protected:
    InputManagerTest() {
        // The records are loaded before the first use of the settings, which the next line
        // changes.
        TestWorld::LoadRecords();
        // Pins the sensitivity, so the tests can count on 300 pixels per unit whatever the loaded
        // records say.
        Settings().SetHandleType(HandleType::Low);
        m_leader = &m_game.Engine().GetWorld().CreateGameObject("Leader")->GetTransform();
        m_input.SetLeaderTransform(m_leader);
        m_input.Awake();
        m_input.Init();
        // Steering needs both the play state and an inactive rock; with either one wrong, the
        // drags below would move nothing.
        States().Game->Play();
        States().Ability->RockActivity = false;
        m_game.Bus().AddEventHandler(MessageType::BulletFly, EventHandler::Of<&Counter::On>(&m_bulletFly));
        m_game.Bus().AddEventHandler(MessageType::BuffCurActivityAdd,
                                     EventHandler::Of<&Counter::On>(&m_buff));
        m_game.Bus().AddEventHandler(MessageType::OnClickAndroidBackButton,
                                     EventHandler::Of<&Counter::On>(&m_back));
    }

    static RunStateManager& States() { return RunStateManager::Current(); }
    static SettingData& Settings() { return *DataManager::Instance()->GetSettingData(); }
    engine::HeadlessBackend& Device() {
        // The cast to a reference throws if the engine runs on another backend, so a wrong setup
        // shows at once.
        return dynamic_cast<engine::HeadlessBackend&>(m_game.Engine().Device());
    }

    // One frame with the finger's event queued: the engine reads it, then the input ticks.
    void Finger(engine::TouchPhase phase, float x) {
        // The same touch id each time makes successive calls one drag. Only x varies, since
        // steering is measured along it.
        Device().QueueTouch(1, phase, glm::vec2(x, 500.0f));
        m_game.Engine().Step();
        m_input.Update();
    }
    // The leader's z after a drag from 100 to 100 + `dx` in one frame.
    float DragOnce(float dx) {
        // The finger lifts where it last moved to, so the whole `dx` falls in the middle frame and
        // the release adds no distance.
        const float before = m_leader->Position().z;
        Finger(engine::TouchPhase::Began, 100.0f);
        Finger(engine::TouchPhase::Moved, 100.0f + dx);
        Finger(engine::TouchPhase::Ended, 100.0f + dx);
        return m_leader->Position().z - before;
    }
    // Brings angles above 180 into the signed range, so a lean of 345 degrees reads as -15 and its
    // sign tells the side.
    float Yaw() const {
        float yaw = m_leader->EulerAngles().y;
        return yaw > 180.0f ? yaw - 360.0f : yaw;
    }
    // A drag to the right gives a negative z, and a smaller unit moves further: 30 pixels at unit
    // 300 give -0.1 times the frame time and the scale. The frame time is read at the call, so it
    // is that of the latest step.
    static float Expected(float dx, float unit) {
        return -(engine::Time::DeltaTime() * dx) / unit *
               GameGlobalConfig::Instance()->GlobalInputConfig.XInputScale;
    }

    // Declared before the input manager, so the game is built first and destroyed after it.
    BareGame m_game;
    InputManager m_input;
    engine::Transform* m_leader = nullptr;
    Counter m_bulletFly;
    Counter m_buff;
    Counter m_back;
};

TEST_F(InputManagerTest, FirstFrameOfADragMovesNothing) {
    // There is no earlier position to measure from, so touching down at 300 must not count as a
    // move of 300 pixels.
    Finger(engine::TouchPhase::Began, 300.0f);
    EXPECT_EQ(m_leader->Position(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(Yaw(), 0.0f);
}

TEST_F(InputManagerTest, DragRightMovesTowardsNegativeZAndLeansIn) {
    Finger(engine::TouchPhase::Began, 100.0f);
    Finger(engine::TouchPhase::Moved, 130.0f);
    EXPECT_FLOAT_EQ(m_leader->Position().z, Expected(30.0f, 300.0f));
    EXPECT_LT(m_leader->Position().z, 0.0f);
    // The lean aims at 20 degrees and covers a part of the way each frame; from 0, one frame gives
    // 20 * frame time * rate.
    EXPECT_NEAR(Yaw(), 20.0f * engine::Time::DeltaTime() * InputManager::TiltRate, 1e-3f);
    // Only the movement since the last frame counts, not the distance from the drag's start.
    Finger(engine::TouchPhase::Moved, 140.0f);
    // Moves of 30 and 10 pixels add up to 40. Measured from the start of the drag they would be 30
    // + 40 = 70.
    EXPECT_FLOAT_EQ(m_leader->Position().z, Expected(40.0f, 300.0f));
}

TEST_F(InputManagerTest, SmallOrNoMovementAimsTheTiltAtZero) {
    Finger(engine::TouchPhase::Began, 100.0f);
    Finger(engine::TouchPhase::Moved, 200.0f);
    const float leaning = Yaw();
    ASSERT_GT(leaning, 0.0f);
    const float z = m_leader->Position().z;
    // Position and tilt have different thresholds: half a pixel still steers, but is too little to
    // hold the lean.
    Finger(engine::TouchPhase::Moved, 200.5f);
    EXPECT_FLOAT_EQ(m_leader->Position().z, z + Expected(0.5f, 300.0f)) << "half a pixel still moves";
    EXPECT_LT(Yaw(), leaning);
    const float after = Yaw();
    // A resting finger leaves z alone, while the lean keeps going back towards zero.
    Finger(engine::TouchPhase::Stationary, 200.5f);
    EXPECT_FLOAT_EQ(m_leader->Position().z, z + Expected(0.5f, 300.0f));
    EXPECT_LT(Yaw(), after);
}

TEST_F(InputManagerTest, TiltTakesTheShorterArc) {
    // Stored as Euler angles this is the same direction as 345 degrees, the case in which a plain
    // lerp goes wrong.
    m_leader->SetEulerAngles(glm::vec3(0.0f, -15.0f, 0.0f));
    Finger(engine::TouchPhase::Began, 100.0f);
    Finger(engine::TouchPhase::Moved, 150.0f);
    // The drag's first frame aims at 0, the second at 20; a lerp of the raw angles would
    // turn the long way round from 345 degrees.
    const float f = engine::Time::DeltaTime() * InputManager::TiltRate;
    // Two lerps in a row. If f were 0.1, the first frame would go from -15 to -13.5 and the second
    // from there towards 20, to -10.15.
    const float first = -15.0f + 15.0f * f;
    EXPECT_NEAR(Yaw(), first + (20.0f - first) * f, 1e-3f);
}

TEST_F(InputManagerTest, HighSensitivityMovesOneAndAHalfTimesLow) {
    const float low = DragOnce(60.0f);
    Settings().SetHandleType(HandleType::High);
    const float high = DragOnce(60.0f);
    // The distance goes with the inverse of the unit, so 300 / 200 = 1.5. Both drags cover 60
    // pixels, and the scale cancels out.
    EXPECT_FLOAT_EQ(high / low, 1.5f);
    EXPECT_FLOAT_EQ(m_input.Config().XInputUnit, 200.0f);
}

TEST_F(InputManagerTest, SettingChangedMidDragTakesEffectNextFrame) {
    Finger(engine::TouchPhase::Began, 100.0f);
    Finger(engine::TouchPhase::Moved, 120.0f);
    const float z = m_leader->Position().z;
    // No Init follows the change, so Update itself has to notice the new setting.
    Settings().SetHandleType(HandleType::Middle);
    Finger(engine::TouchPhase::Moved, 140.0f);
    // Only the 20 pixels moved after the change use the middle unit of 250; the earlier 20 keep
    // the distance they were given.
    EXPECT_FLOAT_EQ(m_leader->Position().z - z, Expected(20.0f, 250.0f));
}

// A damaged stored steering value steers as the default setting, the one the pause screen's
// switch shows for it.
TEST_F(InputManagerTest, AStoredSteeringValueOutOfRangeSteersAsTheDefault) {
    // A normal drag at the middle setting is the yardstick for the damaged values that follow.
    Settings().SetHandleType(HandleType::Middle);
    const float middle = DragOnce(60.0f);
    for (const int stored : {-1, 3, 42}) {
        // Writes the raw number, because SetHandleType takes only the enumeration's type.
        Settings().SetSettingParameter(SettingParameterType::SettingHandle, stored);
        EXPECT_FLOAT_EQ(DragOnce(60.0f), middle) << stored;
        EXPECT_FLOAT_EQ(m_input.Config().XInputUnit, 250.0f) << stored;
    }
}

TEST_F(InputManagerTest, MouseDragSteersLikeAFinger) {
    // From 100 to 70 is a drag of -30 pixels, so z must grow and the lean must turn negative, the
    // mirror image of a drag to the right.
    engine::InputEvent down{.Kind = engine::InputEventKind::MouseDown, .Position = {100.0f, 10.0f}};
    engine::InputEvent move{.Kind = engine::InputEventKind::MouseMove, .Position = {70.0f, 10.0f}};
    // One event per frame, as with a finger: the press frame sets the starting point, and the next
    // frame counts the movement.
    for (const engine::InputEvent& event : {down, move}) {
        Device().QueueInput(event);
        m_game.Engine().Step();
        m_input.Update();
    }
    EXPECT_FLOAT_EQ(m_leader->Position().z, Expected(-30.0f, 300.0f));
    EXPECT_LT(Yaw(), 0.0f);
}

// `BulletFly` and `Buff` are the expected numbers of posts, `After` is the collect state following
// the release, and `CastItems` is the rise in the cast counter.
struct ReleaseCase {
    const char* Name;
    RunLevelStateType Ability;
    int BulletFly;
    int Buff;
    AbilityCollectState After;
    int CastItems;
};

class AbilityRelease : public InputManagerTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(AbilityRelease, EndOfASteeringDragReleasesTheReadyAbility) {
    const ReleaseCase& c = GetParam();
    RecordData& records = *DataManager::Instance()->GetRecordData();
    // The counter is compared as a difference, so its loaded value does not matter.
    const int cast = records.GetIntValue(RecordDataType::CurCastItemNum);
    // The type is chosen before the ability is made ready, and it decides which message the
    // release sends.
    States().Ability->AbilityType = c.Ability;
    States().Ability->ReadyAbility();
    DragOnce(50.0f);
    EXPECT_EQ(m_bulletFly.Calls, c.BulletFly);
    EXPECT_EQ(m_buff.Calls, c.Buff);
    EXPECT_EQ(States().Ability->CurAbilityCollectState, c.After);
    EXPECT_EQ(records.GetIntValue(RecordDataType::CurCastItemNum) - cast, c.CastItems);
    // The release sets the yaw to exactly zero in one frame, unlike the gradual return during a
    // drag.
    EXPECT_FLOAT_EQ(Yaw(), 0.0f) << "the tilt snaps back";
}

// The shot posts BulletFly, goes back to collecting and counts as one cast. The collected skill
// posts the buff message, is kept and adds nothing to the counter. Each case also checks that the
// other message is not sent.
INSTANTIATE_TEST_SUITE_P(Abilities, AbilityRelease,
                         ::testing::Values(ReleaseCase{"Shooting", RunLevelStateType::SaveCharacter, 1, 0,
                                                       AbilityCollectState::Collect, 1},
                                           ReleaseCase{"CollectedSkill", RunLevelStateType::Normal, 0, 1,
                                                       AbilityCollectState::Keep, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// `Rock` is separate from the game state because an active rock blocks the finger even while the
// run is in play.
struct BlockedCase {
    const char* Name;
    RunGameStateType State;
    bool Rock;
};

class BlockedInput : public InputManagerTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(BlockedInput, NoSteeringNoAbilityButTheTiltStillSnapsBack) {
    // The state is assigned directly, so one body can cover all the cases without calling a
    // different transition for each.
    States().Game->State = GetParam().State;
    States().Ability->RockActivity = GetParam().Rock;
    // For this type a release would post the buff message, so the zero count at the end shows that
    // nothing was released.
    States().Ability->AbilityType = RunLevelStateType::Normal;
    States().Ability->ReadyAbility();
    // The lean is set by hand, because a blocked drag cannot build one up.
    m_leader->SetEulerAngles(glm::vec3(0.0f, 15.0f, 0.0f));
    Finger(engine::TouchPhase::Began, 100.0f);
    Finger(engine::TouchPhase::Moved, 180.0f);
    EXPECT_EQ(m_leader->Position(), glm::vec3(0.0f));
    // While the finger is down the lean neither grows nor fades; only lifting the finger resets
    // it.
    EXPECT_NEAR(Yaw(), 15.0f, 1e-3f);
    Finger(engine::TouchPhase::Ended, 180.0f);
    EXPECT_FLOAT_EQ(Yaw(), 0.0f);
    EXPECT_EQ(m_buff.Calls, 0);
    // The ability is not used up by the blocked drag and stays ready for a later one.
    EXPECT_EQ(States().Ability->CurAbilityCollectState, AbilityCollectState::Ready);
}

// All cases but the last are blocked by their state alone. The last is in play with a rock active,
// so there only the rock can be the reason.
INSTANTIATE_TEST_SUITE_P(States, BlockedInput,
                         ::testing::Values(BlockedCase{"Prepare", RunGameStateType::Prepare, false},
                                           BlockedCase{"ThemeChange", RunGameStateType::ThemeChange, false},
                                           BlockedCase{"SharePause", RunGameStateType::SharePause, false},
                                           BlockedCase{"Pause", RunGameStateType::Pause, false},
                                           BlockedCase{"ReliveAnswer", RunGameStateType::ReliveAnswer, false},
                                           BlockedCase{"BeforeScore", RunGameStateType::BeforeScore, false},
                                           BlockedCase{"Score", RunGameStateType::Score, false},
                                           BlockedCase{"PlayWithRock", RunGameStateType::Play, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(InputManagerTest, DragStartedBeforePlayCountsFromItsFirstFrameInPlay) {
    States().Game->Prepare();
    Finger(engine::TouchPhase::Began, 100.0f);
    Finger(engine::TouchPhase::Moved, 150.0f);
    States().Game->Play();
    // The first frame in play is treated like the start of a drag: it only notes the position 160,
    // and the 60 pixels covered so far are dropped.
    Finger(engine::TouchPhase::Moved, 160.0f);
    EXPECT_EQ(m_leader->Position(), glm::vec3(0.0f));
    Finger(engine::TouchPhase::Moved, 170.0f);
    // Counts 170 - 160 = 10 pixels. Measured from the touch at 100, the leader would jump by 70.
    EXPECT_FLOAT_EQ(m_leader->Position().z, Expected(10.0f, 300.0f));
}

TEST_F(InputManagerTest, FocusStartsANewDrag) {
    Finger(engine::TouchPhase::Began, 100.0f);
    Finger(engine::TouchPhase::Moved, 120.0f);
    // The touch disappears without an Ended event, so the input never sees a release and still
    // holds the last position until OnFocus is called.
    m_game.Engine().GetInput().CancelTouches();
    m_input.OnFocus();
    const float z = m_leader->Position().z;
    Finger(engine::TouchPhase::Began, 600.0f);
    // With the old position kept, the new touch would count as 600 - 120 = 480 pixels.
    EXPECT_FLOAT_EQ(m_leader->Position().z, z) << "no jump from where the cut-off drag was";
}

TEST_F(InputManagerTest, EscapeIsTheBackKeyOnceForEachPress) {
    // No release of the key is queued, so it is still down in the second frame, where it must not
    // count again.
    Device().QueueKey(engine::KeyCode::Escape, true);
    m_game.Engine().Step();
    m_input.Update();
    EXPECT_EQ(m_back.Calls, 1);
    m_game.Engine().Step();
    m_input.Update();
    EXPECT_EQ(m_back.Calls, 1) << "a held key is one press";
}

TEST_F(InputManagerTest, NothingBeforeInit) {
    // Takes back the Init done by the fixture. Finger still calls Update each frame, and that call
    // must leave the leader alone although the same drag would steer after Init.
    m_input.Reset();
    Finger(engine::TouchPhase::Began, 100.0f);
    Finger(engine::TouchPhase::Moved, 150.0f);
    EXPECT_EQ(m_leader->Position(), glm::vec3(0.0f));
}

} // namespace
