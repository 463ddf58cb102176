// A player in the whole hub taps the start button on the main hub screen: the run's loading
// screen comes up, the run scene opens on the start island, and quitting the run from its
// pause screen brings the player back to the whole hub with its bars in again. Every tap
// goes through the UI camera's hit test, as a finger's would.
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/World.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "game/StateManager.h"
#include "game/flow/RunFlow.h"
#include "run/MainManager.h"
#include "run/state/RunStateManager.h"
#include "support/GameHarness.h"
#include "support/ScreenTaps.h"
#include "ui/MainUiLayer.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>

namespace {

constexpr int FrameLimit = 900;

class HubStartRun : public ::testing::Test {
protected:
    HubStartRun()
        : m_game({.TutorialFinished = true,
                  .StoredInts = {{"CharacterData80Finded", 1}, {"HasFinishEduSelectTutorial", 1}}}) {}

    template <class Done>
    bool StepUntil(Done done) {
        for (int i = 0; i < FrameLimit && !done(); ++i) {
            m_game.Step();
        }
        return done();
    }
    static EduStateManager& Hub() { return GameContext::Current().Get<EduStateManager>(); }
    static bool InScene(SceneType scene) { return StateManager::Instance()->CurSceneType == scene; }
    // Looked up, never made: asking for the driver's instance would make one.
    bool RunPrepared() {
        const MainManager* main = m_game.World().FindObjectOfType<MainManager>();
        return InScene(SceneType::RunScene) && main && main->Character &&
               RunStateManager::Current().Game->State == RunGameStateType::Prepare;
    }

    GameHarness m_game;
};

TEST_F(HubStartRun, TheStartButtonStartsARunAndQuittingItComesBackToTheHub) {
    m_game.FinishStartUp();
    ASSERT_TRUE(StepUntil([] { return Hub().State == EduState::Level0; })) << "the whole hub never showed";
    const MainUiLayer& screen = UiManager::Instance()->MainUi();
    ASSERT_TRUE(screen.IsShow());

    ASSERT_TRUE(TapButtonWhenShown(m_game.Engine(), "StartButton")) << "no start button to tap";
    EXPECT_EQ(Hub().State, EduState::RunStart);
    ASSERT_TRUE(StepUntil([&] { return RunPrepared(); })) << "the run never opened";
    EXPECT_FALSE(screen.IsShow()) << "the hub screen stays over the run";
    EXPECT_EQ(static_cast<int>(RunStateManager::Current().Theme->CurThemeType),
              DataManager::Instance()->GetGameData()->StartThemeOrCity());

    ASSERT_TRUE(TapButtonWhenShown(m_game.Engine(), "BackGameButton")) << "the mission preview's start";
    ASSERT_TRUE(TapButtonWhenShown(m_game.Engine(), "PauseButton"));
    ASSERT_TRUE(TapButtonWhenShown(m_game.Engine(), "QuitButton"));
    // The screen follows the hub's view on its next tick.
    ASSERT_TRUE(StepUntil([&] {
        return InScene(SceneType::EduScene) && screen.CurEduState() == EduState::Level0;
    })) << "the whole hub never came back";
    EXPECT_TRUE(screen.IsShow());
    EXPECT_EQ(screen.KeepShow().TopType(), MainKeepShowLayer::ShowTopType::ShowMenu);
    EXPECT_TRUE(screen.KeepShow().ShowsBottom());
    EXPECT_TRUE(StepUntil([&] { return ButtonPoint(m_game.Engine(), "StartButton").has_value(); }))
        << "the start button is not back under the finger";
}

} // namespace
