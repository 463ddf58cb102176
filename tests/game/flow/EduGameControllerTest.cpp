// The hub's controller on the real hub scene: its opening, the back key, the step back,
// the pop-up screens and the messages the hub's buttons post, up to the start of a run.
#include "game/flow/EduGameController.h"

#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "data/StoredValue.h"
#include "engine/Engine.h"
#include "game/flow/ShippedHub.h"
#include "services/AudioManager.h"
#include "support/RunStart.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace hubtest {
namespace {

// The hub's opening on the way back from a run: the hub screen at once, the loading screen
// gone a game second later and, once the hub tutorial is done, the whole hub half a second
// after that.
TEST(EduHubOpening, ShowsTheHubScreenThenLeavesTheLoadingScreenThenTheWholeHub) {
    // The first visit runs the same steps to show that the loading screen goes either way, while
    // the whole hub waits for the hub tutorial.
    for (const bool hubTutorialFinished : {true, false}) {
        SCOPED_TRACE(hubTutorialFinished ? "hub tutorial finished" : "first hub visit");
        GameHarness::Options options = HubOptions(hubTutorialFinished);
        // Starting in the run lets the test reach the hub by pausing and quitting, which is the
        // way back that this opening belongs to.
        options.FirstScene = SceneType::RunScene;
        GameHarness game(std::move(options));
        ASSERT_TRUE(StepToPlay(game.Engine()));
        NotificationUtil::ButtonClick("PauseButton");
        NotificationUtil::ButtonClick("QuitButton");
        const EduManager* hub = nullptr;
        // The hub's manager is looked up again after each frame, since it may not exist until its
        // scene has loaded. The limit of 300 frames turns a hub that stays away into a failure
        // instead of an endless loop.
        for (int i = 0; i < 300 && !(hub && hub->NeedUpdate); ++i) {
            game.Step();
            hub = EduManager::Find();
        }
        ASSERT_TRUE(hub && hub->NeedUpdate) << "the hub never loaded";
        EXPECT_TRUE(RunFlow::IsShown(UiLayerType::MainLayer));
        EXPECT_EQ(AudioManager::Instance()->MusicScene(), SceneType::EduScene);
        const EduStateManager& state = *StateManager::Instance()->EduState;
        // The steps add up to 55, 65, 85 and 95 frames. The first two lie either side of one game
        // second and the last two either side of a second and a half, so changing one count shifts
        // every later check.
        game.Step(55);
        EXPECT_TRUE(RunFlow::IsShown(UiLayerType::LoadingLayer)) << "under a game second";
        game.Step(10);
        EXPECT_FALSE(RunFlow::IsShown(UiLayerType::LoadingLayer)) << "past a game second";
        game.Step(20);
        EXPECT_NE(state.State, EduState::Level0) << "under a game second and a half";
        game.Step(10);
        // Compares two truths, so it also fails when a first visit reaches the whole hub without
        // its tutorial.
        EXPECT_EQ(state.State == EduState::Level0, hubTutorialFinished);
    }
}

TEST(EduStepBack, TakesEachViewOneStepBack) {
    struct Case {
        EduState From;
        EduState To;
    };
    // The steps do not form one plain line: Level2, VendingMachine and Party all lead to Level1.
    // Called over and over from TutorialLevel2, the path runs TutorialLevel1, TutorialLevel0,
    // RunStart, Party, Level1 and Level0, and rests there, because Level0 and LevelPrepare lead to
    // themselves.
    const Case cases[] = {
        {EduState::LevelPrepare, EduState::LevelPrepare},
        {EduState::Level0, EduState::Level0},
        {EduState::Level1, EduState::Level0},
        {EduState::Level2, EduState::Level1},
        {EduState::VendingMachine, EduState::Level1},
        {EduState::Party, EduState::Level1},
        {EduState::RunStart, EduState::Party},
        {EduState::TutorialLevel0, EduState::RunStart},
        {EduState::TutorialLevel1, EduState::TutorialLevel0},
        {EduState::TutorialLevel2, EduState::TutorialLevel1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EduGameController::StepBack(c.From), c.To) << static_cast<int>(c.From);
    }
}

using EduHub = HubTest;

TEST_F(EduHub, TheBackButtonStepsBackAndLeavesThePartyAsItWas) {
    Hub().State = EduState::Party;
    // Any party state but Closed would do here. The button changes the view alone, unlike the back
    // key, which also closes a party that is not running.
    Hub().PartyState = PartyState::Guess;
    Press("BackButton");
    EXPECT_EQ(Hub().State, EduState::Level1);
    EXPECT_EQ(Hub().PartyState, PartyState::Guess);
    Press("BackButton");
    EXPECT_EQ(Hub().State, EduState::Level0);
    Press("BackButton");
    EXPECT_EQ(Hub().State, EduState::Level0);
}

// The back key closes an open pop-up first, then steps back, ends a party that is not
// running, and in the whole hub quits the game.
TEST_F(EduHub, TheBackKeyClosesAPopUpBeforeItStepsBack) {
    // One press of the back key. A null OpenButton means that no pop-up is opened, and Layer is
    // then not looked at. PartyClosed expects both the Closed state and exactly one close message.
    struct Case {
        const char* OpenButton;
        UiLayerType Layer;
        EduState State;
        PartyState Party;
        EduState After;
        bool PartyClosed;
        bool Quits;
    };
    // The key does not simply follow StepBack. A party in Preview or Result goes straight to
    // Level0 where StepBack gives Level1, and a running party, RunStart and the tutorial steps
    // listed stay where they are although StepBack has a step for them.
    const Case cases[] = {
        {"SettingButton", UiLayerType::SettingLayer, EduState::Level1, PartyState::Closed, EduState::Level1,
         false, false},
        {"PopularityButton", UiLayerType::PopularityLayer, EduState::Level0, PartyState::Closed,
         EduState::Level0, false, false},
        {"MissionButton", UiLayerType::MissionLayer, EduState::Level2, PartyState::Closed, EduState::Level2,
         false, false},
        {"QuickVendingButton", UiLayerType::VendingMachineLayer, EduState::VendingMachine, PartyState::Closed,
         EduState::VendingMachine, false, false},
        {"SettingButton", UiLayerType::SettingLayer, EduState::Party, PartyState::Preview, EduState::Party,
         false, false},
        {nullptr, UiLayerType::MainLayer, EduState::Level1, PartyState::Closed, EduState::Level0, false,
         false},
        {nullptr, UiLayerType::MainLayer, EduState::Level2, PartyState::Closed, EduState::Level1, false,
         false},
        {nullptr, UiLayerType::MainLayer, EduState::VendingMachine, PartyState::Closed, EduState::Level1,
         false, false},
        {nullptr, UiLayerType::MainLayer, EduState::Party, PartyState::Preview, EduState::Level0, true,
         false},
        {nullptr, UiLayerType::MainLayer, EduState::Party, PartyState::Result, EduState::Level0, true, false},
        {nullptr, UiLayerType::MainLayer, EduState::Party, PartyState::Run, EduState::Party, false, false},
        {nullptr, UiLayerType::MainLayer, EduState::LevelPrepare, PartyState::Closed, EduState::LevelPrepare,
         false, false},
        {nullptr, UiLayerType::MainLayer, EduState::RunStart, PartyState::Closed, EduState::RunStart, false,
         false},
        {nullptr, UiLayerType::MainLayer, EduState::TutorialLevel0, PartyState::Closed,
         EduState::TutorialLevel0, false, false},
        {nullptr, UiLayerType::MainLayer, EduState::TutorialLevel2, PartyState::Closed,
         EduState::TutorialLevel2, false, false},
        {nullptr, UiLayerType::MainLayer, EduState::Level0, PartyState::Closed, EduState::Level0, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.State)) + " " +
                     (c.OpenButton ? c.OpenButton : "no pop-up") + " party " +
                     std::to_string(static_cast<int>(c.Party)));
        // The view and the party are set before the pop-up opens, so the checks after the key show
        // that closing it leaves both alone.
        Hub().State = c.State;
        Hub().PartyState = c.Party;
        if (c.OpenButton) {
            Press(c.OpenButton);
            ASSERT_TRUE(Shown(c.Layer));
            // Stops the test if the pop-up did not register, since the key would then step the
            // view back and the row would test something else.
            ASSERT_NE(Hub().PupState, EduPupState::NoPop);
        }
        // Created anew for each row and just before the key, so the count covers this one press.
        Heard partyClose(MessageType::EduPartyClose);
        Post(MessageType::OnClickAndroidBackButton);
        EXPECT_EQ(Hub().State, c.After);
        EXPECT_EQ(Hub().PartyState, c.PartyClosed ? PartyState::Closed : c.Party);
        EXPECT_EQ(Hub().PupState, EduPupState::NoPop);
        if (c.OpenButton) {
            EXPECT_FALSE(Shown(c.Layer)) << "the pop-up closes";
        }
        EXPECT_EQ(partyClose.Count, c.PartyClosed ? 1 : 0);
        // The row that quits comes last, so a request that stays set cannot upset the rows before
        // it.
        EXPECT_EQ(m_game.Engine().QuitRequested(), c.Quits);
        Step();
    }
}

// Each pop-up's button opens its screen and its close button closes it.
TEST_F(EduHub, PopUpButtonsOpenAndCloseTheirScreens) {
    // Pairs the two buttons of a pop-up with both traces it leaves: the screen shown and the state
    // the hub keeps. The two must change together, because the back key relies on the state to
    // know that something is open.
    struct Case {
        const char* Open;
        const char* Close;
        UiLayerType Layer;
        EduPupState Pop;
    };
    const Case cases[] = {
        {"SettingButton", "SettingCloseButton", UiLayerType::SettingLayer, EduPupState::ShowSetting},
        {"PopularityButton", "PopularityCloseButton", UiLayerType::PopularityLayer,
         EduPupState::ShowPopularity},
        {"MissionButton", "MissionCloseButton", UiLayerType::MissionLayer, EduPupState::ShowMission},
        {"QuickVendingButton", "VendingMachineCloseButton", UiLayerType::VendingMachineLayer,
         EduPupState::ShowVendingMachine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Open);
        Press(c.Open);
        EXPECT_EQ(Hub().PupState, c.Pop);
        EXPECT_TRUE(Shown(c.Layer));
        Step();
        Press(c.Close);
        EXPECT_EQ(Hub().PupState, EduPupState::NoPop);
        EXPECT_FALSE(Shown(c.Layer));
        // Pop-ups lie over the hub's view and do not replace it, so opening and closing one leaves
        // Level0 in place.
        EXPECT_EQ(Hub().State, EduState::Level0);
        Step();
    }
}

// The play button from an open pop-up: the pop-up closes first, the loading screen comes up
// over the run music, the first run marks the hub tutorial done, and the run scene opens.
TEST(EduRunStart, ClosesThePopUpAndOpensTheRunOnceTheHubTutorialIsMarked) {
    // Each pass builds its own game, so the tutorial mark saved by the first run does not reach
    // the later one.
    for (const bool hubTutorialFinished : {false, true}) {
        SCOPED_TRACE(hubTutorialFinished ? "a later run" : "the first run");
        GameHarness game(HubOptions(hubTutorialFinished));
        game.FinishStartUp();
        // Find may return null until the hub scene has loaded, so it is tested before NeedUpdate
        // is read.
        for (int i = 0; i < 900 && !(EduManager::Find() && EduManager::Find()->NeedUpdate); ++i) {
            game.Step();
        }
        // Gives the hub time to finish its opening before a button is pressed. On the way back
        // from a run that opening is over within 95 frames.
        game.Step(100);
        EduStateManager& hub = *StateManager::Instance()->EduState;
        NotificationUtil::ButtonClick("SettingButton");
        // Both listeners start after the settings press and before the play press, so their counts
        // belong to the play button alone.
        Heard loading(MessageType::ShowGameLoadding);
        Heard ensure(MessageType::EnsureToRunGame);
        NotificationUtil::ButtonClick("PlayButton");
        // No frame is stepped between the press and the checks down to the saved flag, so all of
        // this has to happen within the press itself. Moving a part of it to a later frame would
        // fail here.
        EXPECT_EQ(hub.State, EduState::RunStart);
        EXPECT_EQ(hub.PupState, EduPupState::NoPop);
        EXPECT_FALSE(RunFlow::IsShown(UiLayerType::SettingLayer));
        EXPECT_EQ(loading.Count, 1);
        EXPECT_EQ(ensure.Count, 1);
        EXPECT_FALSE(RunFlow::IsShown(UiLayerType::MainLayer));
        EXPECT_TRUE(RunFlow::IsShown(UiLayerType::LoadingLayer));
        EXPECT_EQ(AudioManager::Instance()->MusicScene(), SceneType::RunScene);
        EXPECT_TRUE(DataManager::Instance()->GetGameData()->HasFinishEduSelectTuturial);
        // The stored key and the field are spelled differently, so search for each by its exact
        // text. The default of false makes a missing key fail the check.
        EXPECT_TRUE(StoredValue::GetBool("HasFinishEduSelectTutorial", false)) << "saved with the start";
        // Unlike the changes above, the scene switch needs frames to pass. It gets up to 60, and
        // the check after the loop reports a switch that did not come.
        for (int i = 0; i < 60 && StateManager::Instance()->CurSceneType != SceneType::RunScene; ++i) {
            game.Step();
        }
        EXPECT_EQ(StateManager::Instance()->CurSceneType, SceneType::RunScene);
    }
}

// A player who has not finished the tutorial is sent from the hub to the tutorial scene.
TEST(EduTutorial, AnUnfinishedTutorialLeavesTheHubForTheTutorial) {
    GameHarness game({.FirstScene = SceneType::EduScene});
    game.FinishStartUp();
    // Gathered over all the frames, because the loading screen may be gone again by the time the
    // tutorial scene is the current one.
    bool loadingShown = false;
    for (int i = 0; i < 900 && StateManager::Instance()->CurSceneType != SceneType::TutorialScene; ++i) {
        game.Step();
        loadingShown = loadingShown || RunFlow::IsShown(UiLayerType::LoadingLayer);
    }
    EXPECT_EQ(StateManager::Instance()->CurSceneType, SceneType::TutorialScene);
    EXPECT_TRUE(loadingShown);
    EXPECT_EQ(StateManager::Instance()->EduState->PupState, EduPupState::NoPop);
}

TEST_F(EduHub, TheNewIslandButtonShowsTheFirstIsland) {
    // Selects an island by number first, so the check shows that the button replaces the selection
    // with the configured first island.
    Game().SelectThemeId = 5;
    Press("NewIslandButton");
    EXPECT_EQ(Hub().State, EduState::Level1);
    EXPECT_EQ(Game().SelectThemeId, static_cast<int>(DataBalance::Instance()->Config.FirstStartThemeType));
}

TEST_F(EduHub, TheCharacterButtonShowsTheStartCharacterOnItsIsland) {
    const CharacterData& characters = *Store().GetCharacterData();
    struct Case {
        int Start;
        int Shown;
    };
    const int listed = DataBalance::Instance()->Config.FirstFindCharacter;
    // A start character of -1 means that none is chosen, and the button then falls back on
    // DefaultStartCharacter. Any other number here is shown as it is.
    for (const Case c : {Case{listed, listed}, Case{-1, EduGameController::DefaultStartCharacter}}) {
        SCOPED_TRACE(c.Start);
        Hub().State = EduState::Level0;
        Game().StartCharacterId = c.Start;
        // Set to a fixed island before each press, so that the island checked below is the one
        // worked out from the character shown.
        Game().SelectThemeId = 7;
        Press("CharacterButton");
        EXPECT_EQ(Hub().State, EduState::Level2);
        EXPECT_EQ(Game().SelectCharacterId, c.Shown);
        EXPECT_EQ(Game().SelectThemeId, static_cast<int>(characters.GetCharacterTheme(c.Shown)));
    }
    Hub().State = EduState::Level0;
    Game().HasFinishEduSelectTuturial = false;
    Game().SelectCharacterId = listed;
    // With no start character, a press that was let through would select the default one. The
    // selection staying at the listed character shows that the button stopped before touching it.
    Game().StartCharacterId = -1;
    Press("CharacterButton");
    EXPECT_EQ(Hub().State, EduState::Level0) << "not before the hub tutorial is done";
    EXPECT_EQ(Game().SelectCharacterId, listed);
}

TEST_F(EduHub, TheSelectButtonTakesTheShownIslandOrCharacterForTheRun) {
    struct Case {
        EduState State;
        int StartTheme;
        int StartCharacter;
    };
    const int character = DataBalance::Instance()->Config.FirstFindCharacter;
    // Each view passes on just what it shows: Level1 the island, Level2 the character. The whole
    // hub and the vending machine show neither for choosing, so both start values keep their reset
    // state.
    const Case cases[] = {
        {EduState::Level0, 0, -1},
        {EduState::Level1, 3, -1},
        {EduState::Level2, 0, character},
        {EduState::VendingMachine, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.State));
        // Reset for each row, or the island taken in the Level1 row would still be there when the
        // Level2 row expects 0.
        Game().StartThemeId = 0;
        Game().StartCharacterId = -1;
        // Both selections are filled in whatever the view, so a button that took the wrong one, or
        // both, would be noticed.
        Game().SelectThemeId = 3;
        Game().SelectCharacterId = character;
        Hub().State = c.State;
        Press("SelectButton");
        EXPECT_EQ(Game().StartThemeId, c.StartTheme);
        EXPECT_EQ(Game().StartCharacterId, c.StartCharacter);
    }
}

// Nothing posts a level add; it moves on only from a view or tutorial step that has a next one.
TEST_F(EduHub, ALevelAddGoesOnOnlyWhereThereIsANextView) {
    struct Case {
        EduState From;
        EduState To;
    };
    // This is not StepBack reversed. VendingMachine, Party and RunStart have a step back but no
    // step on, and Level2 ends the views as TutorialLevel2 ends the tutorial steps.
    const Case cases[] = {
        {EduState::Level0, EduState::Level1},
        {EduState::Level1, EduState::Level2},
        {EduState::Level2, EduState::Level2},
        {EduState::VendingMachine, EduState::VendingMachine},
        {EduState::Party, EduState::Party},
        {EduState::RunStart, EduState::RunStart},
        {EduState::TutorialLevel1, EduState::TutorialLevel2},
        {EduState::TutorialLevel2, EduState::TutorialLevel2},
    };
    for (const Case& c : cases) {
        Hub().State = c.From;
        // The view is read right after the message with no frame between, so the change has to be
        // made while the message is handled.
        Post(MessageType::EduGameLevelAdd);
        EXPECT_EQ(Hub().State, c.To) << static_cast<int>(c.From);
    }
}

} // namespace
} // namespace hubtest
