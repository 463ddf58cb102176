// A first-time player's whole evening through the real screens: the tutorial from a fresh
// store, played by hand, then ten runs in a row on the real course (five under the
// sanitizers), every button tapped on the screen (the free relive, the share pause, the
// preview's start, the relive offer, the end-of-run offers, the score screen's replay and
// home) while the player steers a little towards the animals waiting ahead. A run ends when
// the course's hazards empty the queue or, at the latest, after its planned seconds, when
// every runner dies at once. Each run's award is booked from what the run showed, and after
// the runs the stored coins, records and missions are the sums of the bookings, also once
// the game has started again on the same data folder.
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/MissionData.h"
#include "data/MissionElementData.h"
#include "data/RecordData.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "frame/bus/NotificationUtil.h"
#include "game/SceneManager.h"
#include "game/StateManager.h"
#include "game/flow/GameController.h"
#include "game/flow/RunFlow.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"
#include "support/RunSteering.h"
#include "support/ScreenTaps.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using S = RunGameStateType;
using L = UiLayerType;

constexpr int Fps = 60;
constexpr std::int64_t FrameTicks = 10'000'000 / Fps;
// Frames an end of run may take from the last death to its settled score screen (an ad
// plays three seconds).
constexpr int EndFrameLimit = Fps * 20;
// Seconds a relived run plays on before its queue dies again.
constexpr int ReliveSeconds = 5;
// The tutorial's freed animal is caught within its first minute and a half.
constexpr int TutorialFrameLimit = Fps * 90;
// The sanitizers' build plays a shorter evening of the marked runs, every answer and way
// out among them, to stay well inside the time limit; the optimised build plays all ten.
#ifdef NDEBUG
constexpr bool ShortEvening = false;
#else
constexpr bool ShortEvening = true;
#endif

enum class ReliveAnswer { Refuse, Coins, Ad };
enum class OfferAnswer { Skip, Watch };
enum class Way { Replay, Home };

// How a run goes: its seconds of play before the queue dies, the player's answers, and
// whether the shorter evening plays it.
struct Plan {
    int Seconds;
    ReliveAnswer Relive;
    OfferAnswer Offer;
    Way Leave;
    bool Short = false;
};

// What one run showed and awarded, read at its end.
struct Booked {
    int Before = 0;       // the balance at the preview's start
    int AtScore = 0;      // the balance when the score began, before the settlement
    int Collected = 0;    // the run's coins then
    int MissionCoins = 0; // of the missions the score screen lists as scored
    int RunCoins = 0;     // the run's coins once settled
    int Distance = 0;     // tenths
    int RunTime = 0;      // whole seconds of play
    int Deaths = 0;       // times the queue emptied
    bool Relived = false;
    bool WatchedDoubleUp = false;
    std::vector<int> Missions;
    // The balance's change the run should have made: what it gained up to its score, then
    // the mission coins and every doubling of the settlement (each credits the doubled sum).
    int Award() const {
        const int doublings = RunCoins + (WatchedDoubleUp ? RunCoins / 2 : 0);
        return AtScore - Before + MissionCoins + doublings;
    }
};

RunStateManager& RunStates() {
    return RunStateManager::Current();
}
RecordData& Records() {
    return *DataManager::Instance()->GetRecordData();
}
MissionData& Missions() {
    return *DataManager::Instance()->GetMissionData();
}
int Record(RecordDataType type) {
    return Records().GetIntValue(type);
}

// The store's side of the evening, as the game holds it.
struct Stored {
    int Coins = 0;
    int Best = 0;
    int Distance = 0;
    int RunTime = 0;
    int Relives = 0;
    int Deaths = 0;
    std::set<int> Finished;
    std::vector<int> Active;
    bool operator==(const Stored&) const = default;
    friend void PrintTo(const Stored& s, std::ostream* os) {
        *os << "coins " << s.Coins << ", best " << s.Best << ", distance " << s.Distance << ", time "
            << s.RunTime << ", relives " << s.Relives << ", deaths " << s.Deaths << ", finished";
        for (const int id : s.Finished) {
            *os << ' ' << id;
        }
        *os << ", active";
        for (const int id : s.Active) {
            *os << ' ' << id;
        }
    }

    static Stored Now() {
        Stored now{Records().GlobalCoinNum(),
                   Record(RecordDataType::SingleMostDistance),
                   Record(RecordDataType::GlobalDistance),
                   Record(RecordDataType::GlobalRunTime),
                   Record(RecordDataType::GlobalReliveNum),
                   Record(RecordDataType::GlobalDeadTime),
                   {},
                   {}};
        for (int id = 0; id < MissionData::RestoredMissionCount; ++id) {
            if (const MissionElementData* mission = Missions().GetMissionElementData(id);
                mission && mission->State == MissionState::Finish) {
                now.Finished.insert(id);
            }
        }
        for (int i = 0; i < Missions().GetActivityMissionNumber(); ++i) {
            now.Active.push_back(Missions().GetActivityMissionElementId(i));
        }
        return now;
    }
};

class TenRuns : public ::testing::Test {
protected:
    engine::Engine& Engine() { return m_game->Engine(); }
    // The player's clock goes on with the frames: the run's play time is wall time.
    void Step() {
        m_game->Clock().Advance(FrameTicks);
        m_game->Step();
    }
    // A tap waits for the steering finger to be lifted a frame before.
    bool Tap(std::string_view button) {
        if (m_steering->IsDown()) {
            m_steering->Lift();
            return false;
        }
        return TapButton(Engine(), button);
    }
    void TapWhenShown(std::string_view button) {
        ASSERT_TRUE(TapButtonWhenShown(Engine(), button)) << button;
    }
    static bool Shown(L layer) { return RunFlow::IsShown(layer); }
    static S State() { return RunStates().Game->State; }
    const GameController* Flow() { return m_game->World().FindObjectOfType<GameController>(); }

    // The hazard that ends the run: every runner dies at once, as the queue reports it.
    static void EveryRunnerDies() {
        const std::vector<int> members = MainManager::Instance()->Character->QueueList();
        for (const int id : members) {
            NotificationUtil::CharacterQueueMinus(id, CharacterQueueMinusType::CharacterDead);
        }
    }

    // The tutorial up to its first score, played as a first-time player: the finger follows
    // the coins and the freed animal, the player relives for free and closes the share pause
    // of the catch.
    void PlayTutorial() {
        ASSERT_TRUE(StepToPlay(Engine()));
        ASSERT_EQ(StateManager::Instance()->CurSceneType, SceneType::TutorialScene);
        m_freshCoins = Records().GlobalCoinNum();
        RunSteering firstTime(Engine(), FirstTimePlayer);
        for (int frame = 0; frame < TutorialFrameLimit && !Shown(L::FirstScoreLayer); ++frame) {
            firstTime.Steer();
            Step();
            if (firstTime.IsDown()) {
                continue;
            }
            if (Shown(L::FreeReliveLayer)) {
                m_tutorialDeaths += TapButton(Engine(), "FreeReliveButton") ? 1 : 0;
            } else if (Shown(L::SharePauseLayer)) {
                m_tutorialCollected = Record(RecordDataType::CurCoinNum);
                TapButton(Engine(), "SharePauseClosedButton");
            }
        }
        ASSERT_TRUE(Shown(L::FirstScoreLayer)) << "the tutorial never reached its score";
        m_tutorialRewarded = Record(RecordDataType::CurCoinNum);
        TapWhenShown("BackHomeButton");
        // The herd runs on behind the first score; the way home keeps what it picked up.
        m_tutorialCoins = Record(RecordDataType::CurCoinNum);
        m_tutorialSeconds = Record(RecordDataType::CurRunTime);
        m_tutorialDistance = Record(RecordDataType::CurDistance);
    }

    // From the hub to a run, started at its mission preview.
    void StartFromTheHub() {
        for (int i = 0; i < 600 && StateManager::Instance()->CurSceneType != SceneType::EduScene; ++i) {
            Step();
        }
        ASSERT_EQ(StateManager::Instance()->CurSceneType, SceneType::EduScene);
        for (int i = 0; i < 30; ++i) {
            Step();
        }
        // The hub's screens have no start button yet: the switch that button will call.
        SceneManager::Instance()->ToRunGame();
        TapWhenShown("BackGameButton");
    }

    // One run, from the preview's start to its settled score screen, answered by `plan`.
    Booked PlayRun(const Plan& plan) {
        Booked booked;
        // The run's coins are credited to the balance as they come.
        booked.Before = Records().GlobalCoinNum() - Record(RecordDataType::CurCoinNum);
        EXPECT_EQ(State(), S::Play);
        int deathFrame = plan.Seconds * Fps;
        bool offerAnswered = false;
        int frame = 0;
        for (; frame < deathFrame + EndFrameLimit && !(Flow() && Flow()->HasSettled()); ++frame) {
            m_steering->Steer();
            Step();
            if (frame >= deathFrame && State() == S::Play && !booked.AtScore) {
                if (frame == deathFrame) {
                    EveryRunnerDies();
                } else {
                    deathFrame = frame + 1;
                }
            }
            if (Shown(L::SharePauseLayer)) {
                Tap("SharePauseClosedButton");
            } else if (Shown(L::ReliveLayer) && State() == S::ReliveAnswer) {
                if (AnswerRelive(plan, booked)) {
                    deathFrame = frame + ReliveSeconds * Fps;
                }
            } else if (Shown(L::DoubleupLayer) && !offerAnswered) {
                // The ad covers the screen once it plays: one tap answers the offer.
                offerAnswered = Tap(plan.Offer == OfferAnswer::Watch ? "TwiceIconButton" : "WatchAdSkipButton");
                booked.WatchedDoubleUp = offerAnswered && plan.Offer == OfferAnswer::Watch;
            } else if (Shown(L::OpenBoxLayer) && !offerAnswered) {
                offerAnswered =
                    Tap(plan.Offer == OfferAnswer::Watch ? "WatchAdButton" : "OpenSpecialBoxSkipButton");
            } else if (State() == S::Score && booked.AtScore == 0) {
                booked.AtScore = Records().GlobalCoinNum();
                booked.Collected = Record(RecordDataType::CurCoinNum);
            }
        }
        EXPECT_TRUE(Flow() && Flow()->HasSettled()) << "the run never settled";
        EXPECT_TRUE(Shown(L::ScoreLayer));
        booked.RunCoins = Record(RecordDataType::CurCoinNum);
        booked.Deaths = RunStates().Game->AllCharacterDeadTime;
        booked.Distance = Record(RecordDataType::CurDistance);
        booked.RunTime = Record(RecordDataType::CurRunTime);
        booked.MissionCoins = Missions().GetAllScoreAchieve();
        for (int i = 0; i < Missions().GetScoreMissionNumber(); ++i) {
            booked.Missions.push_back(Missions().GetScoreMissionElementId(i));
        }
        EXPECT_EQ(booked.RunCoins,
                  (booked.Collected + booked.MissionCoins) * (booked.WatchedDoubleUp ? 4 : 2))
            << "the score shows the run's and the missions' coins doubled";
        return booked;
    }

    // Whether the player relived; a coin relive takes the price from the balance at once.
    bool AnswerRelive(const Plan& plan, Booked& booked) {
        const int coins = Records().GlobalCoinNum();
        const char* button = plan.Relive == ReliveAnswer::Ad      ? "AdReliveButton"
                             : plan.Relive == ReliveAnswer::Coins ? "CoinReliveButton"
                                                                  : "ReliveSkipButton";
        if (!Tap(button)) {
            return false;
        }
        booked.Relived = plan.Relive != ReliveAnswer::Refuse;
        if (plan.Relive == ReliveAnswer::Coins) {
            EXPECT_EQ(Records().GlobalCoinNum(), coins - DataBalance::Instance()->RelivePrice());
        }
        return booked.Relived;
    }

    void LeaveRun(const Plan& plan) {
        if (plan.Leave == Way::Replay) {
            TapWhenShown("ReplayButton");
            TapWhenShown("BackGameButton");
        } else {
            TapWhenShown("BackHomeButton");
            StartFromTheHub();
        }
    }

    TempDir m_data;
    std::unique_ptr<GameHarness> m_game;
    std::unique_ptr<RunSteering> m_steering;
    int m_freshCoins = 0;
    int m_tutorialCollected = 0;
    int m_tutorialRewarded = 0;
    int m_tutorialCoins = 0;
    int m_tutorialSeconds = 0;
    int m_tutorialDistance = 0;
    int m_tutorialDeaths = 0;
};

TEST_F(TenRuns, TheStoreHoldsTheSumOfWhatTenRunsShowedAlsoAfterARestart) {
    m_game = std::make_unique<GameHarness>(GameHarness::Options{.DataDir = m_data.Path(), .Seed = 32});
    m_steering = std::make_unique<RunSteering>(Engine());
    PlayTutorial();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(m_tutorialRewarded - m_tutorialCollected, DataBalance::Instance()->Config.FinishTutorialAchieve)
        << "the reward joins the coins picked up, undoubled";
    const int startCoins = Records().GlobalCoinNum();
    EXPECT_EQ(startCoins, m_freshCoins + m_tutorialCoins);
    StartFromTheHub();
    ASSERT_FALSE(HasFailure());

    using R = ReliveAnswer;
    using O = OfferAnswer;
    // A relive is offered after more than ten seconds of play.
    const Plan plans[] = {
        {12, R::Refuse, O::Skip, Way::Replay, true}, {13, R::Coins, O::Watch, Way::Replay, true},
        {13, R::Ad, O::Watch, Way::Home, true},      {14, R::Refuse, O::Watch, Way::Replay},
        {12, R::Ad, O::Skip, Way::Replay, true},     {13, R::Coins, O::Skip, Way::Home, true},
        {8, R::Refuse, O::Watch, Way::Home},         {12, R::Ad, O::Watch, Way::Replay},
        {12, R::Coins, O::Watch, Way::Replay},       {14, R::Refuse, O::Skip, Way::Replay},
    };
    std::vector<Plan> evening;
    std::copy_if(std::begin(plans), std::end(plans), std::back_inserter(evening),
                 [](const Plan& plan) { return plan.Short || !ShortEvening; });
    std::vector<Booked> runs;
    for (const Plan& plan : evening) {
        SCOPED_TRACE("run " + std::to_string(runs.size() + 1));
        runs.push_back(PlayRun(plan));
        EXPECT_EQ(Records().GlobalCoinNum() - runs.back().Before, runs.back().Award());
        ASSERT_FALSE(HasFailure());
        if (runs.size() < evening.size()) {
            LeaveRun(plan);
            ASSERT_FALSE(HasFailure());
        }
    }

    Stored booked{startCoins, m_tutorialDistance, m_tutorialDistance, m_tutorialSeconds, 0, m_tutorialDeaths};
    for (const Booked& run : runs) {
        booked.Coins += run.Award();
        booked.Best = std::max(booked.Best, run.Distance);
        booked.Distance += run.Distance;
        booked.RunTime += run.RunTime;
        booked.Relives += run.Relived ? 1 : 0;
        booked.Deaths += run.Deaths;
        booked.Finished.insert(run.Missions.begin(), run.Missions.end());
    }
    // The machine may have no sound device (the game plays silently then), and the
    // course's rock pool can run dry over an evening (the pool reports it and the course
    // leaves that rock out); nothing else may warn.
    for (const engine::LogLine& line : engine::Log::Lines()) {
        const bool known = line.Text.starts_with("audio:");
        EXPECT_TRUE(line.Level < engine::LogLevel::Warning || known) << line.Text;
    }
    const Stored held = Stored::Now();
    booked.Active = held.Active;
    EXPECT_EQ(held, booked);
    EXPECT_FALSE(booked.Finished.empty()) << "the evening scores some missions";
    EXPECT_GE(booked.Relives, 3) << "the relives of the plans were offered";

    m_game.reset();
    m_game = std::make_unique<GameHarness>(GameHarness::Options{.DataDir = m_data.Path()});
    m_game->FinishStartUp();
    EXPECT_EQ(Stored::Now(), held) << "the restarted game shows the same";
}

} // namespace
