// The tutorial as a first-time player meets it: play starts after the start animation,
// every emptying of the queue is relived for free, and the first catch of a new character
// ends it through the share pause, with its reward paid once and its end saved.
#include "data/DataBalance.h"
#include "data/GameData.h"
#include "engine/platform/PrefStore.h"
#include "frame/context/GameContext.h"
#include "game/StateManager.h"
#include "game/flow/FlowFixture.h"

namespace {

using S = RunGameStateType;

class Tutorial : public flowtest::FlowTest {
protected:
    Tutorial() : FlowTest(GameHarness::Options{}) {}

    // The queue empties and the player takes the free relive once the screen is up.
    void DieAndRelive() {
        EmptyQueue(0);
        ASSERT_EQ(State(), S::ReliveAnswer);
        EXPECT_FALSE(Shown(UiLayerType::GameLayer));
        ASSERT_TRUE(StepUntil([] { return Shown(UiLayerType::FreeReliveLayer); }, 20));
        Step(10);
        Press("FreeReliveButton");
        EXPECT_EQ(State(), S::Play);
        EXPECT_FALSE(Shown(UiLayerType::FreeReliveLayer));
        Step(80);
        EXPECT_EQ(Rate(), 1.0f);
        EXPECT_TRUE(Shown(UiLayerType::GameLayer));
    }

    // A new character is caught; its share pause comes 0.4 s later.
    void Catch() {
        NotificationUtil::CatchNewCharacter(5);
        Step(26);
    }

    static int Reward() { return DataBalance::Instance()->Config.FinishTutorialAchieve; }
    static int ShareReward() { return DataBalance::Instance()->Config.ShareCharacterAchieve; }
    static bool StoredFinished() {
        const engine::PrefStore& store = GameContext::Current().Engine().Prefs();
        return store.GetInt("HasFinishTutorial") == 1;
    }
};

TEST_F(Tutorial, RunsFromTheStartAnimationThroughFreeRelivesToOneRewardedEnd) {
    EXPECT_EQ(StateManager::Instance()->CurSceneType, SceneType::TutorialScene);
    EXPECT_FALSE(Shown(UiLayerType::StartShowMissionLayer)) << "no mission preview";
    EXPECT_EQ(Rate(), 1.0f);
    EXPECT_TRUE(Shown(UiLayerType::GameBaseLayer));
    // In the run's first second, and again and again.
    DieAndRelive();
    DieAndRelive();
    DieAndRelive();
    EXPECT_EQ(Game().AllCharacterDeadTime, 3);

    Catch();
    const int before = Coins();
    const int eaten = RunCoins();
    EXPECT_EQ(State(), S::Pause);
    EXPECT_EQ(Rate(), 0.0f);
    EXPECT_TRUE(Shown(UiLayerType::SharePauseLayer));
    Press("SharePauseClosedButton");
    EXPECT_EQ(State(), S::Score);
    EXPECT_FALSE(Shown(UiLayerType::SharePauseLayer));
    Step();
    EXPECT_TRUE(Shown(UiLayerType::FirstScoreLayer));
    EXPECT_EQ(Coins(), before + Reward());
    EXPECT_EQ(RunCoins(), eaten + Reward()) << "the reward counts as the run's coins, not doubled";
    EXPECT_TRUE(DataManager::Instance()->GetGameData()->HasFinishTutorial);
    EXPECT_TRUE(StoredFinished());

    // A late close, a back key or a share completed afterwards pay no second reward.
    Press("SharePauseClosedButton");
    DataManager::Instance()->GetGameData()->PreSharePoster(GameData::CharacterShareIndex);
    Post(MessageType::FinishSharePoster);
    Step(5);
    EXPECT_EQ(Coins(), before + Reward() + ShareReward());
    EXPECT_EQ(State(), S::Score);
}

TEST_F(Tutorial, TheBackKeyInTheSharePauseEndsTheTutorialAndInThePausedRunResumes) {
    Press("PauseButton");
    Post(MessageType::OnClickAndroidBackButton);
    EXPECT_EQ(State(), S::Play) << "an ordinary pause resumes";
    Catch();
    ASSERT_TRUE(Shown(UiLayerType::SharePauseLayer));
    const int before = Coins();
    Post(MessageType::OnClickAndroidBackButton);
    EXPECT_EQ(State(), S::Score);
    Step();
    EXPECT_EQ(Coins(), before + Reward());
    Post(MessageType::OnClickAndroidBackButton);
    EXPECT_EQ(StateManager::Instance()->CurSceneType, SceneType::EduScene) << "from the score to the hub";
}

TEST_F(Tutorial, ACompletedShareEndsTheTutorialWithBothRewards) {
    Catch();
    const int before = Coins();
    DataManager::Instance()->GetGameData()->PreSharePoster(GameData::CharacterShareIndex);
    Post(MessageType::FinishSharePoster);
    Step();
    EXPECT_EQ(State(), S::Score);
    EXPECT_EQ(Coins(), before + ShareReward() + Reward());
    Press("SharePauseClosedButton");
    Step();
    EXPECT_EQ(Coins(), before + ShareReward() + Reward());
}

TEST_F(Tutorial, AGameOverBeforeTheSharePauseBringsItBackAfterTheFreeRelive) {
    NotificationUtil::CatchNewCharacter(5);
    Step(10);
    DieAndRelive();
    ASSERT_TRUE(StepUntil([] { return Shown(UiLayerType::SharePauseLayer); }, 30));
    EXPECT_EQ(State(), S::Pause);
    Press("SharePauseClosedButton");
    EXPECT_EQ(State(), S::Score);
}

TEST_F(Tutorial, LeavingFromTheScoreBeforeTheRewardStepStillPaysAndSaves) {
    Catch();
    const int before = Coins();
    Press("SharePauseClosedButton");
    Press("BackHomeButton");
    EXPECT_EQ(Coins(), before + Reward());
    EXPECT_TRUE(DataManager::Instance()->GetGameData()->HasFinishTutorial);
    EXPECT_EQ(StateManager::Instance()->CurSceneType, SceneType::EduScene);
}

TEST_F(Tutorial, CoinsTheHerdPicksUpBehindTheFirstScoreAreSavedOnTheWayHome) {
    Catch();
    Press("SharePauseClosedButton");
    Step();
    ASSERT_TRUE(Shown(UiLayerType::FirstScoreLayer));
    // The herd runs on behind the score and over a coin.
    RunStateManager::Current().Record->AddCoin(1);
    Press("BackHomeButton");
    EXPECT_EQ(GameContext::Current().Engine().Prefs().GetInt("GlobalCoinNum"), Coins());
}

} // namespace
