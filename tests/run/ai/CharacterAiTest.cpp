// The free character's AI against a leader it is given: which state each distance and
// event leads to, the dodge, the bullet hits, the speed it keeps and the guards on its
// divisions. Run on the fixture's records with a hand-set frame time.

#include "run/ai/CharacterAi.h"

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/bus/EventArgs.h"
#include "frame/bus/NotificationCenter.h"
#include "run/character/CharacterFixture.h"
#include "run/leader/CharacterController.h"
#include "run/state/RunCharacterState.h"
#include "run/state/RunGameState.h"
#include "run/state/RunLevelState.h"

#include <cmath>
#include <vector>

namespace {

// The tests show an AI through the fixture, overwrite its state through State(), step Update by
// hand and compare the state, speed, scale or position that comes out. Nothing advances by itself:
// an AI moves only when a test calls Update, with the frame time set last. The saving phase, the
// leader and the list of shown AIs belong to the fixture, so within one test they carry over from
// case to case, and each loop either resets them or relies on the order of its cases.
constexpr int Unfound = 10;
constexpr int Found = 20;
// The shields the unfound character starts with: two hits leave it running and the third makes it
// dizzy.
constexpr int CrazyLevel = 3;

// The leader stays at x = 0 in these tests and is moved only sideways, so the x of a shown model
// is also its distance ahead. The side given to Shown is an absolute z, not an offset from a
// leader that has been moved.
class CharacterAiTest : public CharacterFixture {
protected:
    // The records are prepared before any AI is shown, because the found flag decides between the
    // static and the dynamic type and the level gives the starting shields. The box character gets
    // one shield, so a single hit brings it down.
    CharacterAiTest() {
        Characters().GetCharacterElementData(Unfound).CrazyLevel = CrazyLevel;
        Characters().GetCharacterElementData(CharacterAi::BoxItemCharacterId).CrazyLevel = 1;
        SetFinded(Unfound, false);
        SetFinded(CharacterAi::BoxItemCharacterId, false);
        SetFinded(Found, true);
        SetTutorialFinished(true);
        m_leader = &World().CreateGameObject("leader")->GetTransform();
        m_leaderState.CurXSpeed = 20.0f;
        m_leaderState.CurSpeedScale = 1.0f;
        // The handler is bound to this fixture, which is why the destructor has to take it out
        // again.
        NotificationCenter::GetInstance()->AddEventHandler(MessageType::HideCharacterElement,
                                                           OnHideHandler());
        Run().Game->Play();
        SetFrameTime(0.1f);
    }
    // Left registered, the handler would hold a pointer to a destroyed fixture. Both calls build
    // it through OnHideHandler, so adding and removing name the same method and object.
    ~CharacterAiTest() override {
        NotificationCenter::GetInstance()->RemoveEventHandler(MessageType::HideCharacterElement,
                                                              OnHideHandler());
    }
    EventHandler OnHideHandler() {
        return EventHandler::Of<MessageType::HideCharacterElement, &CharacterAiTest::OnHide>(this);
    }

    // An AI for the character, shown `ahead` metres in front of the leader and `side` to its left.
    CharacterAi& Shown(int characterId, float ahead, float side = 0.0f) {
        engine::Transform& model = World().CreateGameObject("model")->GetTransform();
        model.SetPosition(glm::vec3(ahead, 0.0f, side));
        // The AI's element id is its index in m_ais, read before the push: the first is 0, the
        // second 1. Hide events carry this id back. The AIs live on the heap, so references
        // returned earlier stay valid when the vector grows.
        m_ais.push_back(std::make_unique<CharacterAi>(model, static_cast<int>(m_ais.size()), characterId));
        m_models.push_back(&model);
        // The AI goes on reading the leader's state and transform after this call; tests change
        // both later and expect the AI to notice.
        m_ais.back()->Activity(m_leaderState, *m_leader);
        return *m_ais.back();
    }
    // Without an index this is the first model shown. Tests that show one per case must ask for
    // the last index instead.
    engine::Transform& Model(std::size_t i = 0) { return *m_models.at(i); }
    // The time set here holds for every following Update until it is set again.
    void SetFrameTime(float seconds) { Engine().GetTime().BeginFrame(seconds); }
    static void SetTutorialFinished(bool finished) {
        DataManager::Instance()->GetGameData()->HasFinishTutorial = finished;
    }
    // This is the run's phase, not one AI's: showing an unfound character starts it, and it stays
    // on until something ends it.
    static bool Saving() { return Run().Level->CurLevelType() == RunLevelStateType::SaveCharacter; }
    void OnHide(HideCharacterElementEventArgs& e) { m_hidden.push_back(e.CharacterElementId); }

    engine::Transform* m_leader;
    CharacterControllerState m_leaderState;
    std::vector<std::unique_ptr<CharacterAi>> m_ais;
    std::vector<engine::Transform*> m_models;
    std::vector<int> m_hidden;
};

TEST_F(CharacterAiTest, ShowingSetsTheTypeScaleShieldsAndSavingPhase) {
    struct Case {
        int Character;
        AiType Type;
        float Scale;
        bool Saving;
    };
    for (const Case c : {Case{Unfound, AiType::Dynamics, CharacterAi::CrazyScale, true},
                         Case{Found, AiType::Static, 1.0f, false}}) {
        // The unfound case leaves the saving phase on, so without this reset the found case would
        // see it and fail.
        Run().Level->EndSaveCharacter();
        const CharacterAi& ai = Shown(c.Character, 100.0f);
        EXPECT_TRUE(ai.IsActivity());
        EXPECT_EQ(ai.GetAiType(), c.Type) << c.Character;
        EXPECT_EQ(ai.GetAiState(), AiState::StaticShow);
        EXPECT_EQ(ai.GetScale(), glm::vec3(c.Scale));
        // The expected shields come from the records, since the fixture sets no level for the
        // found character.
        EXPECT_EQ(ai.GetCurCrazeLevel(), Characters().GetCharacterCrazyLevel(c.Character));
        EXPECT_EQ(Saving(), c.Saving) << c.Character;
    }
}

TEST_F(CharacterAiTest, TheDistanceToTheLeaderAndTheClockDriveTheState) {
    struct Case {
        const char* Name;
        int Character;
        AiState From;
        float Ahead;
        float CrazyTimeLeft;
        AiState To;
        bool Hidden;
        bool SavingAfter;
    };
    // The distances sit on either side of the limits, such as 230 and 219 for breaking out. The
    // order matters too: the two found rows come first, while no unfound character has yet started
    // the saving phase, and so expect it off.
    const Case cases[] = {
        {"found stands", Found, AiState::StaticShow, 100.0f, 0.0f, AiState::StaticShow, false, false},
        {"found left 70 behind", Found, AiState::StaticShow, -71.0f, 0.0f, AiState::Hide, true, false},
        {"unfound far ahead waits", Unfound, AiState::StaticShow, 230.0f, 0.0f, AiState::StaticShow, false,
         true},
        {"unfound breaks out", Unfound, AiState::StaticShow, 219.0f, 0.0f, AiState::Crazy, false, true},
        {"crazy keeps running", Unfound, AiState::Crazy, 50.0f, 10.0f, AiState::Crazy, false, true},
        {"crazy passed by the leader", Unfound, AiState::Crazy, -1.0f, 10.0f, AiState::RunArray, false,
         false},
        {"crazy out of time", Unfound, AiState::Crazy, 50.0f, 0.05f, AiState::RunArray, false, false},
        {"running away gets far", Unfound, AiState::RunArray, 201.0f, 0.0f, AiState::Hide, true, true},
        {"running away still near", Unfound, AiState::RunArray, 150.0f, 0.0f, AiState::RunArray, false, true},
        {"dizzy left behind", Unfound, AiState::Dizzy, -71.0f, 0.0f, AiState::Hide, true, true},
        {"caught stays caught", Unfound, AiState::Cached, -100.0f, 0.0f, AiState::Cached, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        m_hidden.clear();
        CharacterAi& ai = Shown(c.Character, c.Ahead);
        // The state is written after Shown, because showing puts the AI into StaticShow.
        ai.State().AiState = c.From;
        // With 0.05 s left, one frame of 0.1 s uses up the time. The row passed by the leader has
        // 10 s left, so only the distance can end its run.
        ai.State().CharacterCrazyTime = c.CrazyTimeLeft;
        ai.Update();
        EXPECT_EQ(ai.GetAiState(), c.To);
        EXPECT_EQ(m_hidden.size(), c.Hidden ? 1u : 0u);
        EXPECT_EQ(Saving(), c.SavingAfter);
        // The frame of the break-out starts the full time without taking anything off it. The
        // looser tolerance on the speed leaves room for one frame's step, about 0.0055.
        if (c.To == AiState::Crazy && c.From == AiState::StaticShow) {
            EXPECT_NEAR(ai.State().CharacterCrazyTime, CharacterAi::CrazyTime, 1e-4f);
            EXPECT_NEAR(ai.State().CurSpeedScale, CharacterAi::CrazyStartSpeedScale, 0.01f);
        }
    }
}

TEST_F(CharacterAiTest, ACrazyCharacterDodgesWhenTheLeaderLinesUp) {
    struct Case {
        float Side;
        int Sign; // of the dodge's yaw; 0 for either
    };
    for (const Case c : {Case{12.0f, 1}, Case{-12.0f, -1}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.Side);
        // One metre of sideways distance counts as lined up, which is what sets off the dodge.
        m_leader->SetPosition(glm::vec3(0.0f, 0.0f, c.Side + 1.0f));
        CharacterAi& ai = Shown(Unfound, 150.0f, c.Side);
        ai.State().AiState = AiState::Crazy;
        ai.State().CharacterCrazyTime = 30.0f;
        // The wait before a dodge is not fixed here, so up to 4 s of frames are allowed; the bound
        // makes a missing dodge fail the assertion below instead of looping forever.
        for (int i = 0; i < 40 && ai.GetCrazyState() != AiCrazyState::Avoid; ++i) {
            ai.Update();
        }
        ASSERT_EQ(ai.GetCrazyState(), AiCrazyState::Avoid);
        // The yaw and the offset are checked as ranges because they are not fixed values. A
        // positive yaw lowers z: from z = 12 it leads back to the middle, and from the middle
        // either sign will do.
        const float yaw = ai.State().TargetRotationY;
        EXPECT_GE(std::fabs(yaw), 25.0f);
        EXPECT_LE(std::fabs(yaw), 34.0f);
        if (c.Sign != 0) {
            EXPECT_EQ(yaw > 0.0f ? 1 : -1, c.Sign) << "the dodge turns toward the middle";
        }
        EXPECT_GE(ai.State().CharacterAvoidOffset, 8.0f);
        EXPECT_LE(ai.State().CharacterAvoidOffset, 13.0f);
        // The leader steers away: the dodge ends.
        m_leader->SetPosition(glm::vec3(0.0f, 0.0f, c.Side + 14.0f * (c.Side > 0.0f ? -1.0f : 1.0f)));
        // The leader is now 14 m to the side of where the character was shown, more than the
        // largest offset of 13 m, so one Update ends the dodge whatever offset it had.
        ai.Update();
        EXPECT_EQ(ai.GetCrazyState(), AiCrazyState::Normal);
        EXPECT_EQ(ai.State().TargetRotationY, 0.0f);
    }
}

TEST_F(CharacterAiTest, InTheTutorialEveryDodgeWaitsOneAndAHalfSeconds) {
    SetTutorialFinished(false);
    // A quarter of a second is exact in binary, so six frames add up to exactly 1.5 s and the
    // count cannot slip by one through rounding.
    SetFrameTime(0.25f);
    // Several rounds show that the tutorial's wait is the same for each new AI, not one lucky
    // draw.
    for (int round = 0; round < 3; ++round) {
        CharacterAi& ai = Shown(Unfound, 150.0f);
        ai.State().AiState = AiState::Crazy;
        ai.State().CharacterCrazyTime = 30.0f;
        int frames = 0;
        while (ai.GetCrazyState() != AiCrazyState::Avoid && frames < 20) {
            ai.Update();
            ++frames;
        }
        EXPECT_EQ(frames, 6) << "1.5 s at 0.25 s a frame";
    }
}

TEST_F(CharacterAiTest, ADodgeNearAnEdgeStopsTurningOutward) {
    struct Case {
        float Side;
        float Yaw;
        float TargetAfter;
    };
    // The edge zone begins between 14 and 16 m. At 16 m a yaw of -20 points outward and its target
    // drops to 0, and -16 m mirrors it; at 14 m the same yaw keeps its -30, and at 16 m an inward
    // yaw keeps its 30.
    for (const Case c : {Case{16.0f, -20.0f, 0.0f}, Case{-16.0f, 20.0f, 0.0f}, Case{14.0f, -20.0f, -30.0f},
                         Case{16.0f, 20.0f, 30.0f}}) {
        SCOPED_TRACE(c.Side);
        m_leader->SetPosition(glm::vec3(0.0f, 0.0f, c.Side + 50.0f));
        CharacterAi& ai = Shown(Unfound, 150.0f, c.Side);
        ai.State().AiState = AiState::Crazy;
        ai.State().CharacterCrazyTime = 30.0f;
        ai.State().CrazyState = AiCrazyState::ReadyForAvoid;
        // A wait of 10 s outlasts the single 0.1 s frame, so no new dodge can choose another
        // target before the check.
        ai.State().CharacterAvoidWaitTime = 10.0f;
        ai.State().CurRotationY = c.Yaw;
        ai.State().TargetRotationY = c.Yaw > 0.0f ? 30.0f : -30.0f;
        ai.Update();
        EXPECT_EQ(ai.State().TargetRotationY, c.TargetAfter);
    }
}

TEST_F(CharacterAiTest, BulletHitsTakeShieldsUntilTheCharacterIsDizzyAndSmall) {
    CharacterAi& ai = Shown(Unfound, 150.0f);
    ai.State().AiState = AiState::Crazy;
    ASSERT_TRUE(Saving());
    // Hits one and two leave 2 and 1 shields, and neither the state nor the saving phase changes
    // until the last shield goes.
    for (int hit = 1; hit < CrazyLevel; ++hit) {
        ai.OnHit();
        EXPECT_EQ(ai.GetCurCrazeLevel(), CrazyLevel - hit);
        EXPECT_EQ(ai.GetAiState(), AiState::Crazy);
        EXPECT_TRUE(Saving());
    }
    ai.OnHit();
    EXPECT_EQ(ai.GetCurCrazeLevel(), 0);
    EXPECT_EQ(ai.GetAiState(), AiState::Dizzy);
    EXPECT_EQ(ai.State().TargetScale, 1.0f);
    EXPECT_FALSE(Saving());
    // The shrink from 2.2 to 1 runs its course and ends exactly at 1.
    SetFrameTime(0.05f);
    // The scale may pause but not grow from frame to frame, which rules out a shrink that
    // overshoots and swings back. Thirty frames of 0.05 s give it 1.5 s.
    float last = ai.GetScale().x;
    for (int i = 0; i < 30; ++i) {
        ai.Update();
        EXPECT_LE(ai.GetScale().x, last);
        last = ai.GetScale().x;
    }
    EXPECT_EQ(ai.GetScale(), glm::vec3(1.0f));
    ai.OnHit();
    EXPECT_EQ(ai.GetAiState(), AiState::Dizzy) << "a dizzy character takes no more hits";
}

TEST_F(CharacterAiTest, HitsOutsideTheRunningStatesChangeNothing) {
    struct Case {
        int Character;
        AiState State;
    };
    // The last case shows that the running state alone is not enough: a found character is of the
    // static type and takes no hits even when forced into Crazy.
    for (const Case c : {Case{Unfound, AiState::StaticShow}, Case{Unfound, AiState::Dizzy},
                         Case{Unfound, AiState::Cached}, Case{Found, AiState::Crazy}}) {
        CharacterAi& ai = Shown(c.Character, 150.0f);
        ai.State().AiState = c.State;
        const int level = ai.GetCurCrazeLevel();
        ai.OnHit();
        EXPECT_EQ(ai.GetAiState(), c.State);
        EXPECT_EQ(ai.GetCurCrazeLevel(), level);
        // A target equal to the current scale means that no shrink was started.
        EXPECT_EQ(ai.State().TargetScale, ai.State().CurScale);
    }
}

// Unlike other unfound characters, the box character skips the dizzy state and hides on its last
// hit. The fixture has no Item pool, so each round meets the missing pool, yet the log holds one
// line for both AIs.
TEST_F(CharacterAiTest, TheBoxCharacterShotDownVanishesAndAMissingPoolIsToldOnce) {
    for (int round = 0; round < 2; ++round) {
        m_hidden.clear();
        CharacterAi& ai = Shown(CharacterAi::BoxItemCharacterId, 150.0f);
        ai.State().AiState = AiState::RunArray;
        ai.OnHit();
        EXPECT_EQ(ai.GetAiState(), AiState::Hide);
        EXPECT_EQ(m_hidden, std::vector<int>{static_cast<int>(m_ais.size()) - 1});
        EXPECT_FALSE(Saving());
    }
    EXPECT_EQ(engine::Log::Count("no Item pool"), 1u);
}

TEST_F(CharacterAiTest, CatchingAnUnfoundCharacterEndsTheSavingPhase) {
    struct Case {
        int Character;
        int Shields;
        bool SavingAfter;
    };
    // An unfound character caught with shields left ends the phase. With none left the catch
    // leaves it alone, since the hit that took the last shield has already ended it, and a found
    // character has no part in it.
    for (const Case c : {Case{Unfound, CrazyLevel, false}, Case{Unfound, 0, true}, Case{Found, 1, true}}) {
        // Each case begins with the phase on, including the found one, which would not start it by
        // being shown.
        Run().Level->StartSaveCharacter();
        CharacterAi& ai = Shown(c.Character, 10.0f);
        ai.State().CurCrazeLevel = c.Shields;
        ai.OnCached();
        EXPECT_EQ(ai.GetAiState(), AiState::Cached);
        EXPECT_EQ(Saving(), c.SavingAfter) << c.Character << " " << c.Shields;
    }
}

TEST_F(CharacterAiTest, ItsProgressAlongTheRunIsTheLeadersSpeedTimesItsShareWhateverItsYaw) {
    struct Case {
        AiState State;
        float Yaw;
        float Share;
    };
    // The expected steps are 20 m/s times the share times 0.1 s: 1.0 m for 0.5, both straight and
    // at 30 degrees, 1.6 m for 0.8 and 1.2 m for 0.6. A turned character therefore covers more
    // ground along its heading to keep the same progress in x.
    for (const Case c : {Case{AiState::Crazy, 0.0f, 0.5f}, Case{AiState::Crazy, 30.0f, 0.5f},
                         Case{AiState::Crazy, -25.0f, 0.8f}, Case{AiState::Dizzy, 0.0f, 0.6f}}) {
        SCOPED_TRACE(c.Yaw);
        m_leader->SetPosition(glm::vec3(0.0f, 0.0f, 100.0f));
        CharacterAi& ai = Shown(Unfound, 150.0f);
        ai.State().AiState = c.State;
        ai.State().CharacterCrazyTime = 30.0f;
        ai.State().CurRotationY = ai.State().TargetRotationY = c.Yaw;
        ai.State().CrazyState = AiCrazyState::Avoid;
        // The leader stands 100 m to the side, so an offset of 200 m keeps the dodge from ending
        // and its yaw from being reset during the frame.
        ai.State().CharacterAvoidOffset = 200.0f;
        ai.State().CurSpeedScale = c.Share;
        ai.State().SpeedScaleSpeed = 0.0f;
        const float x = Model(m_models.size() - 1).Position().x;
        ai.Update();
        EXPECT_NEAR(Model(m_models.size() - 1).Position().x - x, m_leaderState.CurXSpeed * c.Share * 0.1f,
                    1e-3f);
        // The reported scale is the share times the leader's current scale, so 0.5 becomes 1.0. It
        // is set back afterwards because the next case uses the same leader state.
        m_leaderState.CurSpeedScale = 2.0f;
        EXPECT_FLOAT_EQ(ai.GetSpeedScale(), c.Share * 2.0f);
        m_leaderState.CurSpeedScale = 1.0f;
    }
}

TEST_F(CharacterAiTest, TheSpeedShareMovesTowardEachStatesTarget) {
    struct Case {
        AiState State;
        float Ahead;
        float Start;
        float Expected; // after one 0.1 s frame
    };
    // Running away speeds up while ahead of the leader, from 1.0 to 1.066, and slows down once
    // behind, from 0.5 to 0.445. Waiting and caught characters drop to 0 at once. The waiting one
    // stands at 230 m because at 219 m it would break out.
    const Case cases[] = {
        {AiState::Crazy, 150.0f, 0.47f, 0.47f + 1.0f * 0.1f * 0.055f},
        {AiState::Dizzy, 150.0f, 1.0f, 1.0f - 10.0f * 0.1f * 0.055f},
        {AiState::RunArray, 150.0f, 1.0f, 1.0f + 12.0f * 0.1f * 0.055f},
        {AiState::RunArray, -10.0f, 0.5f, 0.5f - 10.0f * 0.1f * 0.055f},
        {AiState::StaticShow, 230.0f, 0.5f, 0.0f},
        {AiState::Cached, 0.0f, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        CharacterAi& ai = Shown(Unfound, c.Ahead);
        ai.State().AiState = c.State;
        ai.State().CharacterCrazyTime = 30.0f;
        ai.State().CurSpeedScale = c.Start;
        ai.Update();
        EXPECT_NEAR(ai.State().CurSpeedScale, c.Expected, 1e-5f) << static_cast<int>(c.State);
    }
}

TEST_F(CharacterAiTest, ZeroTimesAndSpeedsLeaveEveryValueFinite) {
    struct Case {
        const char* Name;
        float FrameTime;
        float MaxScaleSpeed;
        float TargetScale;
        float Yaw;
        AiState State;
    };
    // Each row makes one quantity zero that a division could meet: the frame time, the scale
    // speed, the distance left to scale, or the cosine of the yaw at 90 degrees.
    const Case cases[] = {
        {"no frame time", 0.0f, 4.0f, 1.0f, 0.0f, AiState::RunArray},
        {"no scale speed", 0.1f, 0.0f, 1.0f, 0.0f, AiState::RunArray},
        {"no scale change", 0.1f, 4.0f, CharacterAi::CrazyScale, 0.0f, AiState::RunArray},
        {"side-on yaw", 0.1f, 4.0f, 1.0f, 90.0f, AiState::Crazy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetFrameTime(c.FrameTime);
        CharacterAi& ai = Shown(Unfound, 150.0f);
        ai.State().AiState = c.State;
        ai.State().CharacterCrazyTime = 30.0f;
        // The speed is in place before SetTargetScale, so anything that call derives from it
        // already sees the zero.
        ai.State().MaxScaleSpeed = c.MaxScaleSpeed;
        ai.SetTargetScale(c.TargetScale);
        ai.State().CurRotationY = ai.State().TargetRotationY = c.Yaw;
        ai.State().CurSpeedScale = 1.0f;
        // An infinite or undefined value from one frame is fed into the next, so several frames
        // also catch one that only shows up later.
        for (int i = 0; i < 3; ++i) {
            ai.Update();
            const CharacterAiState& s = ai.State();
            for (const float value : {s.CurScale, s.CurScaleSpeed, s.CurGlobalScaleTime, s.CurSpeedScale,
                                      Model(m_models.size() - 1).Position().x}) {
                ASSERT_TRUE(std::isfinite(value));
            }
        }
    }
}

TEST_F(CharacterAiTest, TheCrazyCharacterReportsItsShieldsAndStopsWhenTurnedOff) {
    CharacterAi& ai = Shown(Unfound, 150.0f);
    ai.State().AiState = AiState::Crazy;
    ai.State().CharacterCrazyTime = 30.0f;
    ai.OnHit();
    // The shields are read from the run's character state after an Update, with the hit already
    // counted: 3 - 1 = 2.
    ai.Update();
    EXPECT_EQ(Run().Character->GetCrazyCharacterId(), Unfound);
    EXPECT_EQ(Run().Character->GetCrazyCharacterCrazyLevel(), CrazyLevel - 1);
    ai.Disactivity();
    const glm::vec3 at = Model().Position();
    // The character is still in Crazy with time left, so an active one would move in this frame;
    // the position must stay exactly the same.
    ai.Update();
    EXPECT_EQ(Model().Position(), at);
}

} // namespace
