// The run scene's flow as a player meets it: the mission preview, the slow motion and the
// one relive, the settlement of the coins, the end-of-run offers, pause and the back key,
// the share of a caught character, the mission change and the pause screen's switches.
#include "data/DataBalance.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/MissionElementData.h"
#include "data/SettingData.h"
#include "game/SceneManager.h"
#include "game/StateManager.h"
#include "game/flow/FlowFixture.h"
#include "services/AdManager.h"

#include <cmath>

namespace {

using flowtest::FlowTest;
using S = RunGameStateType;

// Read from the loaded balance at each call, so the run lengths chosen by the tests follow the
// configured threshold instead of a copied number.
int ReliveMinTime() {
    return DataBalance::Instance()->Config.ReliveMinTime;
}

// Holds a bare harness rather than FlowTest, because FlowTest's SetUp steps on to play and would
// pass the preview under test.
class RunStart : public ::testing::Test {
protected:
    GameHarness m_game{{.TutorialFinished = true, .FirstScene = SceneType::RunScene}};
};

TEST_F(RunStart, TheRunWaitsStillOnTheMissionPreviewUntilItsStartButton) {
    m_game.FinishStartUp();
    // The limit of 900 frames ends a start that never reaches the preview; the assertion after the
    // loop then reports it.
    for (int i = 0; i < 900 && !RunFlow::IsShown(UiLayerType::StartShowMissionLayer); ++i) {
        m_game.Step();
    }
    ASSERT_TRUE(RunFlow::IsShown(UiLayerType::StartShowMissionLayer));
    EXPECT_EQ(RunStateManager::Current().Game->State, S::Prepare);
    EXPECT_EQ(CustomTimeManager::GetFpsRate(), 0.0f);
    EXPECT_FALSE(MainManager::Instance()->Character->QueueList().empty()) << "the start runners wait";
    // Thirty further frames show that the wait is not a short delay which runs out by itself.
    m_game.Step(30);
    EXPECT_EQ(RunStateManager::Current().Game->State, S::Prepare);

    // The press is handled within the call: state, rate and screens are checked with no frame
    // stepped in between.
    NotificationUtil::ButtonClick("BackGameButton");
    EXPECT_EQ(RunStateManager::Current().Game->State, S::Play);
    EXPECT_EQ(CustomTimeManager::GetFpsRate(), 1.0f);
    EXPECT_FALSE(RunFlow::IsShown(UiLayerType::StartShowMissionLayer));
    EXPECT_TRUE(RunFlow::IsShown(UiLayerType::GameLayer));
    EXPECT_TRUE(RunFlow::IsShown(UiLayerType::GameBaseLayer));
}

class RunEnd : public FlowTest {};

// The GameOver's frame is the slow motion's first.
TEST_F(RunEnd, SlowMotionShowsTheReliveScreenInTheEleventhFrameAndStopsAtTheFloorInTheEighteenth) {
    // One second over the minimum is the shortest whole-second run that gets the relive offer;
    // ReliveGate checks both sides of that limit.
    EmptyQueue(ReliveMinTime() + 1);
    EXPECT_EQ(State(), S::ReliveAnswer);
    Step(9);
    EXPECT_FALSE(Shown(UiLayerType::ReliveLayer)) << "frame 10";
    // The death itself counts as frame 1 and already slows the game, so nine steps make ten
    // factors: 0.995^10 is about 0.9511.
    EXPECT_NEAR(Rate(), std::pow(0.995f, 10.0f), 1e-4);
    Step();
    EXPECT_TRUE(Shown(UiLayerType::ReliveLayer)) << "frame 11";
    // This is still the gentle slope, 0.995^11. At that pace the floor of 0.1 would take about 460
    // frames; reaching it in frame 18 needs a much steeper fall once the screen is up.
    EXPECT_NEAR(Rate(), 0.9464f, 1e-4);
    Step(6);
    EXPECT_GT(Rate(), 0.1f) << "frame 17";
    Step();
    // The exact comparison needs the rate to be pinned to the floor, not merely to come near it;
    // the thirty frames after it show that it stays there.
    EXPECT_EQ(Rate(), 0.1f) << "frame 18";
    Step(30);
    EXPECT_EQ(Rate(), 0.1f);
    EXPECT_EQ(State(), S::ReliveAnswer);
}

TEST_F(RunEnd, ReliveRampsBackToFullSpeedInSeventyEightFramesAndShowsTheRunScreens) {
    EmptyQueue(ReliveMinTime() + 1);
    // Twenty steps go past frame 18, so the ramp starts from the floor. An earlier press would
    // start from a higher rate and could change the frame count below.
    Step(20);
    // Hidden by hand, so that its return at frame 78 can be put down to the end of the ramp and
    // not to a screen that was up all along.
    RunFlow::HideLayer(UiLayerType::GameLayer);
    Press("CoinReliveButton");
    EXPECT_EQ(State(), S::Play);
    EXPECT_FALSE(Shown(UiLayerType::ReliveLayer));
    EXPECT_EQ(Queue().QueueList().size(), 1u) << "the last runner is back";
    // The press counts as frame 1 here too, so 76 steps end on frame 77, the last one below full
    // speed.
    Step(76);
    EXPECT_LT(Rate(), 1.0f) << "frame 77";
    EXPECT_FALSE(Shown(UiLayerType::GameLayer));
    Step();
    EXPECT_EQ(Rate(), 1.0f) << "frame 78";
    EXPECT_TRUE(Shown(UiLayerType::GameLayer));
}

TEST_F(RunEnd, APauseDuringTheRampKeepsTheGameStillAndResumeRestoresFullSpeed) {
    EmptyQueue(ReliveMinTime() + 1);
    Step(20);
    Press("CoinReliveButton");
    // Ten frames are well short of the 78 the ramp needs, so the pause lands while the rate is
    // still rising.
    Step(10);
    Press("PauseButton");
    Step(40);
    EXPECT_EQ(Rate(), 0.0f) << "the ramp no longer raises the rate";
    EXPECT_EQ(State(), S::Pause);
    Press("ResumeButton");
    // Resuming goes straight to full speed; it does not pick the ramp up where the pause cut it
    // off.
    EXPECT_EQ(Rate(), 1.0f);
    // Longer than a whole ramp, so one that had survived the pause would have shown itself by
    // pulling the rate or the state away.
    Step(80);
    EXPECT_EQ(Rate(), 1.0f);
    EXPECT_EQ(State(), S::Play);
}

TEST_F(RunEnd, AUfoTakenDuringTheRampStillBringsTheRunBackToFullSpeed) {
    EmptyQueue(ReliveMinTime() + 1);
    Step(20);
    Press("CoinReliveButton");
    Step(10);
    // Without this the theme change might begin at full speed and the test would pass without
    // touching the ramp.
    ASSERT_LT(Rate(), 1.0f);
    Post(MessageType::StartChangeTheme);
    ASSERT_EQ(State(), S::ThemeChange);
    ASSERT_TRUE(StepUntil([] { return State() == S::Play; }, 900)) << "the theme change ended";
    // Eighty frames outlast a full ramp of 78, so the check does not depend on whether the ramp
    // ran on during the theme change or had to finish after it.
    Step(80);
    EXPECT_EQ(Rate(), 1.0f);
}

TEST_F(RunEnd, WithoutAReliveOfferTheRunIsOverAtOnceAndTheBackKeyCannotPauseIt) {
    // Relies on a configured minimum of at least one second: a run of one second is then not
    // longer than it and gets no offer.
    EmptyQueue(1);
    EXPECT_EQ(State(), S::BeforeScore);
    Post(MessageType::OnClickAndroidBackButton);
    EXPECT_FALSE(Shown(UiLayerType::PauseLayer));
    ASSERT_TRUE(StepUntil([] { return Shown(UiLayerType::ScoreLayer); }));
    // Asked again once the score is up, since a pause that was merely put off would appear by now.
    EXPECT_FALSE(Shown(UiLayerType::PauseLayer));
    EXPECT_EQ(State(), S::Score);
}

// ExtraSeconds is counted from the configured minimum, not from zero. PrintTo gives a failing case
// its name in the test output.
struct GateCase {
    const char* Name;
    int ExtraSeconds;
    bool Offered;
    friend void PrintTo(const GateCase& c, std::ostream* os) { *os << c.Name; }
};

class ReliveGate : public FlowTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ReliveGate, OnlyARunLongerThanTheMinimumIsOfferedARelive) {
    EmptyQueue(ReliveMinTime() + GetParam().ExtraSeconds);
    // The relive screen is due in the eleventh frame, so after twenty its absence means a refusal
    // and not a late arrival.
    Step(20);
    EXPECT_EQ(State() == S::ReliveAnswer, GetParam().Offered);
    EXPECT_EQ(Shown(UiLayerType::ReliveLayer), GetParam().Offered);
}

// The limit itself is excluded: with a minimum of 30, a run of 30 seconds goes to the score and
// one of 31 gets the offer.
INSTANTIATE_TEST_SUITE_P(RunEnd, ReliveGate,
                         ::testing::Values(GateCase{"ExactlyTheMinimum", 0, false},
                                           GateCase{"OneSecondMore", 1, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RunEnd, TheSecondGameOverAfterAReliveGoesStraightToTheScore) {
    EmptyQueue(ReliveMinTime() + 1);
    Step(20);
    Press("CoinReliveButton");
    // Lets the 78-frame ramp finish, so the second death meets a run at full speed.
    Step(100);
    ASSERT_EQ(State(), S::Play);
    // This length would earn an offer by itself, so the refusal can come only from the relive
    // already used.
    EmptyQueue(ReliveMinTime() + 30);
    // The count of deaths survives the relive, which is what tells this death from the first.
    EXPECT_EQ(Game().AllCharacterDeadTime, 2);
    Step(20);
    EXPECT_FALSE(Shown(UiLayerType::ReliveLayer));
    EXPECT_EQ(State(), S::Score);
    // The state turns to Score before the score screen appears, so the screen gets further frames
    // before it is checked.
    Step(60);
    EXPECT_TRUE(Shown(UiLayerType::ScoreLayer));
}

// CoinsOverPrice is added to the price to make the balance; Paid tells whether the price is taken,
// not whether the relive happens.
struct CoinReliveCase {
    const char* Name;
    int CoinsOverPrice;
    bool Paid;
    friend void PrintTo(const CoinReliveCase& c, std::ostream* os) { *os << c.Name; }
};

class CoinRelive : public FlowTest, public ::testing::WithParamInterface<CoinReliveCase> {};

TEST_P(CoinRelive, TakesThePriceFromAPlayerWhoHasItAndRelivesEitherWay) {
    const int price = DataBalance::Instance()->RelivePrice();
    const int coins = price + GetParam().CoinsOverPrice;
    EmptyQueue(ReliveMinTime() + 1);
    Step(20);
    // Set just before the purchase, so the difference checked below is the price alone.
    Records().SetGlobalCoinNum(coins);
    Post(MessageType::GameCoinRelive);
    // A player one coin short keeps the whole balance, price - 1, and is still relived.
    EXPECT_EQ(Coins(), GetParam().Paid ? coins - price : coins);
    EXPECT_EQ(State(), S::Play);
    EXPECT_EQ(Queue().QueueList().size(), 1u);
    EXPECT_EQ(Records().GetIntValue(RecordDataType::GlobalReliveNum), 1) << "the relive is counted";
    Post(MessageType::GameCoinRelive);
    EXPECT_EQ(Coins(), GetParam().Paid ? coins - price : coins) << "a second tap finds the run playing";
}

// Having exactly the price is enough here and leaves zero coins, unlike the mission change, which
// asks for more than its price.
INSTANTIATE_TEST_SUITE_P(RunEnd, CoinRelive,
                         ::testing::Values(CoinReliveCase{"MoreThanThePrice", 50, true},
                                           CoinReliveCase{"ExactlyThePrice", 0, true},
                                           CoinReliveCase{"OneCoinShort", -1, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The ad of a relive is owed past a trip to the hub: the next run's end shows it, and its
// success settles that run as usual.
TEST_F(RunEnd, AnAdReliveLeftForTheHubIsOwedAtTheNextRunsEnd) {
    EmptyQueue(ReliveMinTime() + 1);
    Step(20);
    Press("AdReliveButton");
    Step(100);
    // Pausing and quitting leaves the run without a score sequence, so the relive's ad has not
    // been shown yet.
    Press("PauseButton");
    Press("QuitButton");
    ASSERT_TRUE(StepUntil([] { return StateManager::Instance()->CurSceneType == SceneType::EduScene; }));
    Step(30);
    SceneManager::Instance()->ToRunGame();
    ASSERT_TRUE(StepToPlay(m_game.Engine()));
    GameGlobalConfig::Instance()->GlobalGode = true;
    // Read after the first run is over, so whatever that run did to the balance is outside the
    // sums below.
    const int before = Coins();
    RunStateManager::Current().Record->AddCoin(100);
    // A run of zero seconds is not longer than the minimum, so no relive offer stands between the
    // death and the owed ad.
    EmptyQueue(0);
    Step(5);
    EXPECT_EQ(State(), S::BeforeScore) << "the owed ad plays";
    // The debt is cleared while its ad is still playing, so a later run end does not find it
    // again.
    EXPECT_FALSE(StateManager::Instance()->AdState->WatchAdRelive);
    ASSERT_TRUE(StepUntil([] { return State() == S::Score; }, 400));
    Step(70);
    EXPECT_EQ(RunCoins(), 200);
    // The hundred enters the balance when it is added and the settlement adds the doubled 200: 100
    // + 200 = 300.
    EXPECT_EQ(Coins(), before + 300);
}

// The relive ad is owed until the run ends; then it is shown, and its result settles the coins.
enum class OwedAd { None, Watched, Failed };

// RunCoins is the run's own counter after the settlement; Balance is the gain over the balance
// before the run. Both are stated for a run of exactly 100 coins.
struct SettleCase {
    const char* Name;
    OwedAd Ad;
    bool DoubleUp;
    int RunCoins;
    int Balance;
    friend void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.Name; }
};

class Settlement : public FlowTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(Settlement, SettlesTheRunsHundredCoinsOnceAfterTheScoreScreen) {
    const SettleCase& c = GetParam();
    const int before = Coins();
    RunStateManager::Current().Record->AddCoin(100);
    if (c.Ad != OwedAd::None) {
        EmptyQueue(ReliveMinTime() + 1);
        Step(20);
        Press("AdReliveButton");
        Step(100);
        if (c.Ad == OwedAd::Failed) {
            // Swapped in only after the relive, so that the failure falls on the ad shown at the
            // run's end.
            AdManager::Client() = LocalAdClient(false);
        }
    }
    // A relived queue runs on and may pick up the course's coins: they settle with the hundred,
    // and the case's sums are for a hundred.
    const int collected = RunCoins();
    // Zero seconds rules out a relive offer in the cases that have not used their relive, so every
    // row goes on to its end of run.
    EmptyQueue(0);
    // The ad plays three seconds; the score screen comes one second after its result.
    ASSERT_TRUE(StepUntil([] { return State() == S::Score; }, 400));
    if (c.DoubleUp) {
        // Posted while the settlement is still pending, so that it can take the extra doubling
        // into account.
        Post(MessageType::WatchScoreTwiceCoinAdSuccess);
    }
    // At 60 frames a second the settlement is due about 60 frames after the score state: 50 frames
    // stop short of it and the next 20 go past it.
    Step(50);
    // Coins count in the balance as soon as they are collected. An unsettled run therefore already
    // shows them, and a failed ad takes them back at the settlement.
    EXPECT_EQ(Coins(), before + collected) << "nothing settled before the score screen";
    Step(20);
    EXPECT_TRUE(Shown(UiLayerType::ScoreLayer));
    // Multiplying before dividing keeps the scaling exact, as the table's sums are multiples of
    // 100: with 137 coins collected, 200 * 137 / 100 is 274.
    EXPECT_EQ(RunCoins(), c.RunCoins * collected / 100);
    EXPECT_EQ(Coins(), before + c.Balance * collected / 100);
    // A late ad result could start another settlement; 120 frames are twice the settling delay,
    // enough for a second one to show.
    Post(MessageType::WatchSpecialBoxAdFail);
    Step(120);
    EXPECT_EQ(Coins(), before + c.Balance * collected / 100) << "settled once";
}

// Each doubling is credited on top of what came before: 100 + 200 = 300, and with the double-up
// 100 + 200 + 400 = 700. After a failed ad the run's coins gain nothing, double-up or not.
INSTANTIATE_TEST_SUITE_P(RunEnd, Settlement,
                         ::testing::Values(SettleCase{"NoAdOwed", OwedAd::None, false, 200, 300},
                                           SettleCase{"DoubleUp", OwedAd::None, true, 400, 700},
                                           SettleCase{"OwedAdWatched", OwedAd::Watched, false, 200, 300},
                                           SettleCase{"OwedAdFailed", OwedAd::Failed, false, 100, 0},
                                           SettleCase{"OwedAdFailedDoubleUp", OwedAd::Failed, true, 100, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Marks the first active mission as reached; its reward is paid at the run end.
int ReachFirstMission() {
    MissionData& missions = *DataManager::Instance()->GetMissionData();
    const int id = missions.GetActivityMissionElementId(0);
    // The store hands out its elements as const; the cast sets the state directly, so no test has
    // to play the mission through.
    const_cast<MissionElementData*>(missions.GetMissionElementData(id))->State = MissionState::Score;
    return missions.GetMissionAchieve(id);
}

TEST_F(RunEnd, MissionCoinsJoinTheRunsCoinsBeforeTheyAreDoubled) {
    const int before = Coins();
    RunStateManager::Current().Record->AddCoin(100);
    const int reward = ReachFirstMission();
    // With a reward of zero the sums below would hold even if the mission were never paid.
    ASSERT_GT(reward, 0);
    EmptyQueue(0);
    Step(5);
    ASSERT_TRUE(Shown(UiLayerType::DoubleupLayer)) << "missions were scored and an ad is ready";
    // Declining the offer leaves just the settlement's own doubling.
    Press("WatchAdSkipButton");
    Step(70);
    EXPECT_EQ(RunCoins(), 2 * (100 + reward));
    // With a reward of 50 the run holds 150 coins, which the settlement doubles to 300, and the
    // balance gains 150 + 300 = 450.
    EXPECT_EQ(Coins(), before + 100 + reward + 2 * (100 + reward));
}

TEST_F(RunEnd, LeavingTheScoreScreenBeforeTheSettlementSettlesFirst) {
    const int before = Coins();
    RunStateManager::Current().Record->AddCoin(100);
    EmptyQueue(0);
    // Far enough to be in the score state, yet short of the second after which the settlement
    // would come by itself.
    Step(40);
    ASSERT_EQ(State(), S::Score);
    Press("BackHomeButton");
    // Checked straight after the press: leaving performs the pending settlement within the call
    // instead of dropping it.
    EXPECT_EQ(Coins(), before + 300);
    EXPECT_EQ(StateManager::Instance()->CurSceneType, SceneType::EduScene);
}

TEST_F(RunEnd, AReplayTappedEarlySettlesTheRunAndStartsAFreshOneAtThePreview) {
    const int before = Coins();
    RunStateManager::Current().Record->AddCoin(100);
    EmptyQueue(0);
    Step(10);
    Press("ReplayButton");
    // Both conditions are needed, since the state alone does not tell that the preview is up and
    // ready for its button.
    ASSERT_TRUE(
        StepUntil([] { return State() == S::Prepare && Shown(UiLayerType::StartShowMissionLayer); }, 300));
    EXPECT_EQ(Coins(), before + 300);
    // The counters of the run start again from zero, while the balance keeps what was settled. A
    // leftover death count would deny the new run its relive.
    EXPECT_EQ(RunCoins(), 0);
    EXPECT_EQ(Game().AllCharacterDeadTime, 0);
    EXPECT_FALSE(Shown(UiLayerType::ScoreLayer));
    EXPECT_FALSE(Shown(UiLayerType::LoadingLayer));
    EXPECT_FALSE(Queue().QueueList().empty());
    Press("BackGameButton");
    EXPECT_EQ(State(), S::Play);
}

// Offer names the screen expected after the death; ScoreLayer stands for no offer at all.
struct OfferCase {
    const char* Name;
    bool BigBox;
    bool Missions;
    UiLayerType Offer;
    friend void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.Name; }
};

class Offers : public FlowTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(Offers, TheSpecialBoxComesBeforeTheDoubleUpAndNeitherWithoutReason) {
    const OfferCase& c = GetParam();
    RunStateManager::Current().Item->HasUseBigBox = c.BigBox;
    if (c.Missions) {
        ReachFirstMission();
    }
    EmptyQueue(0);
    Step(5);
    // Both offers are checked in every row, so a second one opened beside the expected one fails
    // too.
    for (const UiLayerType layer : {UiLayerType::OpenBoxLayer, UiLayerType::DoubleupLayer}) {
        EXPECT_EQ(Shown(layer), layer == c.Offer) << static_cast<int>(layer);
    }
    // A pending offer holds the run in BeforeScore; without one it has already moved on to the
    // score.
    EXPECT_EQ(State(), c.Offer == UiLayerType::ScoreLayer ? S::Score : S::BeforeScore);
}

// The first row settles the priority: both reasons are present and just the box may open.
INSTANTIATE_TEST_SUITE_P(RunEnd, Offers,
                         ::testing::Values(OfferCase{"BigBoxAndMissions", true, true,
                                                     UiLayerType::OpenBoxLayer},
                                           OfferCase{"BigBoxOnly", true, false, UiLayerType::OpenBoxLayer},
                                           OfferCase{"MissionsOnly", false, true, UiLayerType::DoubleupLayer},
                                           OfferCase{"Neither", false, false, UiLayerType::ScoreLayer}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct BackKeyCase {
    const char* Name;
    S From;
    S To;
    friend void PrintTo(const BackKeyCase& c, std::ostream* os) { *os << c.Name; }
};

class BackKey : public FlowTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKey, PausesResumesLeavesTheScoreOrDoesNothing) {
    const BackKeyCase& c = GetParam();
    // The state is written directly, without the screens that normally come with it, so the key's
    // effect is tested against the state alone.
    Game().State = c.From;
    Post(MessageType::OnClickAndroidBackButton);
    EXPECT_EQ(State(), c.To);
    EXPECT_EQ(Shown(UiLayerType::PauseLayer), c.To == S::Pause);
    // Leaving the score changes the scene at once while the run's state stays Score, which is why
    // that row expects no change of state.
    EXPECT_EQ(StateManager::Instance()->CurSceneType == SceneType::EduScene, c.From == S::Score);
}

INSTANTIATE_TEST_SUITE_P(RunFlow, BackKey,
                         ::testing::Values(BackKeyCase{"Play", S::Play, S::Pause},
                                           BackKeyCase{"Pause", S::Pause, S::Play},
                                           BackKeyCase{"Prepare", S::Prepare, S::Prepare},
                                           BackKeyCase{"ReliveAnswer", S::ReliveAnswer, S::ReliveAnswer},
                                           BackKeyCase{"BeforeScore", S::BeforeScore, S::BeforeScore},
                                           BackKeyCase{"Score", S::Score, S::Score}),
                         [](const auto& info) { return std::string(info.param.Name); });

class RunFlowPlay : public FlowTest {};

TEST_F(RunFlowPlay, APauseDuringAThemeChangeResumesIntoItAndTheQueueComesBack) {
    // Counted before the theme change, because the same number of runners must be back after it.
    const std::size_t runners = Queue().QueueList().size();
    Post(MessageType::StartChangeTheme);
    ASSERT_EQ(State(), S::ThemeChange);
    Step(5);
    Press("PauseButton");
    Step(30);
    Press("ResumeButton");
    // Resume returns to the state the pause interrupted. Going to Play instead would cut the theme
    // change short.
    EXPECT_EQ(State(), S::ThemeChange);
    ASSERT_TRUE(StepUntil([] { return State() == S::Play; }, 900)) << "the theme change ended";
    EXPECT_EQ(Queue().QueueList().size(), runners);
}

TEST_F(RunFlowPlay, ACatchPausesTheRunAfterFourTenthsOfASecondUntilTheShareScreenCloses) {
    NotificationUtil::CatchNewCharacter(3);
    EXPECT_EQ(Game().LastNewCharacterId, 3);
    // Four tenths of a second are 24 frames at 60 a second; the checks at 22 and 26 leave two
    // frames of tolerance on either side.
    Step(22);
    EXPECT_EQ(State(), S::Play);
    Step(4);
    EXPECT_EQ(State(), S::Pause);
    EXPECT_EQ(Rate(), 0.0f);
    EXPECT_TRUE(Shown(UiLayerType::SharePauseLayer));
    Press("SharePauseClosedButton");
    EXPECT_EQ(State(), S::Play);
    EXPECT_EQ(Rate(), 1.0f);
    EXPECT_FALSE(Shown(UiLayerType::SharePauseLayer));
}

TEST_F(RunFlowPlay, AReplayFromThePauseInTheCatchsWaitBringsNoSharePause) {
    NotificationUtil::CatchNewCharacter(3);
    // Ten of the wait's 24 frames have passed, so the share pause is still to come when the replay
    // is pressed.
    Step(10);
    Press("PauseButton");
    Press("ReplayButton");
    // A loop of its own instead of StepUntil, because the share screen must be absent in every
    // frame; one that flashed up and closed would escape a check at the end.
    for (int frame = 0; frame < 600 && !Shown(UiLayerType::StartShowMissionLayer); ++frame) {
        Step();
        ASSERT_FALSE(Shown(UiLayerType::SharePauseLayer)) << "frame " << frame;
    }
    EXPECT_TRUE(Shown(UiLayerType::StartShowMissionLayer)) << "the fresh run waits on its preview";
}

TEST_F(RunFlowPlay, ACompletedCharacterSharePaysItsRewardOnceAndResumes) {
    NotificationUtil::CatchNewCharacter(3);
    // Goes past the 24 frames of the wait, so the share pause is open and the completed share has
    // something to resume from.
    Step(30);
    const int before = Coins();
    // The share button marks a character share under way; the game service completes it.
    DataManager::Instance()->GetGameData()->PreSharePoster(GameData::CharacterShareIndex);
    Post(MessageType::FinishSharePoster);
    EXPECT_EQ(Coins(), before + DataBalance::Instance()->Config.ShareCharacterAchieve);
    EXPECT_EQ(State(), S::Play);
    // No new share was marked before this post, so it must find nothing to reward.
    Post(MessageType::FinishSharePoster);
    EXPECT_EQ(Coins(), before + DataBalance::Instance()->Config.ShareCharacterAchieve);
}

TEST_F(RunFlowPlay, QuitFromThePauseScreenTakesNoPauseScreenToTheHub) {
    Press("PauseButton");
    ASSERT_TRUE(Shown(UiLayerType::PauseLayer));
    Press("QuitButton");
    // The screens are checked in the same call as the press, before any frame of the hub could
    // have tidied them away.
    EXPECT_FALSE(Shown(UiLayerType::PauseLayer));
    EXPECT_FALSE(Shown(UiLayerType::SharePauseLayer));
    EXPECT_TRUE(Shown(UiLayerType::LoadingLayer));
    EXPECT_FALSE(StateManager::Instance()->EduState->IsGameFirstIn);
    EXPECT_EQ(StateManager::Instance()->CurSceneType, SceneType::EduScene);
}

struct MissionChangeCase {
    const char* Name;
    int CoinsOverPrice;
    bool Changed;
    friend void PrintTo(const MissionChangeCase& c, std::ostream* os) { *os << c.Name; }
};

class MissionChange : public FlowTest, public ::testing::WithParamInterface<MissionChangeCase> {};

// Having exactly the price is not enough: the comparison is strict, and the refused player keeps
// both coins and mission.
TEST_P(MissionChange, CostsThePriceOnlyWhenThePlayerHasMore) {
    const int price = DataBalance::Instance()->Config.MissionChangePrice;
    Records().SetGlobalCoinNum(price + GetParam().CoinsOverPrice);
    const MissionData& missions = *DataManager::Instance()->GetMissionData();
    const int mission = missions.GetActivityMissionElementId(0);
    // The state sent with the button is the mission's slot, the same slot 0 whose id is read
    // before and after.
    NotificationUtil::ButtonClickWithState("MissionChangeButton", 0);
    // A paid change leaves price + 1 - price = 1 coin; a refused one leaves the full price.
    EXPECT_EQ(Coins(), GetParam().Changed ? GetParam().CoinsOverPrice : price + GetParam().CoinsOverPrice);
    EXPECT_EQ(missions.GetActivityMissionElementId(0) != mission, GetParam().Changed);
}

INSTANTIATE_TEST_SUITE_P(RunFlow, MissionChange,
                         ::testing::Values(MissionChangeCase{"ExactlyThePrice", 0, false},
                                           MissionChangeCase{"OneCoinMore", 1, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The pause screen's switches in the run and, on the same screen, in the tutorial.
class PauseSwitches : public FlowTest, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter is already set when a fixture is constructed, so it can choose the boot
    // options: true starts a fresh player in the tutorial, false a finished one in the run.
    PauseSwitches()
        : FlowTest(GetParam()
                       ? GameHarness::Options{}
                       : GameHarness::Options{.TutorialFinished = true, .FirstScene = SceneType::RunScene}) {}
};

TEST_P(PauseSwitches, MusicAndSoundEachFlipTheirSetting) {
    const SettingData& settings = *DataManager::Instance()->GetSettingData();
    Press("PauseButton");
    ASSERT_TRUE(Shown(UiLayerType::PauseLayer));
    // The starting values are read and not assumed, so the test holds whatever the defaults are.
    const bool music = settings.OpenMusic();
    const bool sound = settings.OpenSound();
    Press("MusicButton");
    EXPECT_EQ(settings.OpenMusic(), !music);
    // The other setting is checked as well, so a button wired to both would fail.
    EXPECT_EQ(settings.OpenSound(), sound);
    Press("SoundButton");
    EXPECT_EQ(settings.OpenSound(), !sound);
}

INSTANTIATE_TEST_SUITE_P(RunFlow, PauseSwitches, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Tutorial" : "Run"); });

} // namespace
