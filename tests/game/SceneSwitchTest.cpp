// The three scene switches and their shared sequence.
#include "data/DataManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "frame/CustomTimeManager.h"
#include "game/SceneManager.h"
#include "game/StateManager.h"
#include "support/GameHarness.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// One row per switch: the member function to call and what must hold afterwards. The two flags say
// whether the run state returns to Prepare and whether HasInGame ends up set.
struct SwitchCase {
    const char* Name;
    void (SceneManager::*Switch)();
    SceneType Target;
    const char* SceneName;
    bool ResetsRun;
    bool SetsInGame;
    // GoogleTest finds this through argument-dependent lookup and prints the row's name instead of
    // its raw bytes.
    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.Name; }
};

// Empty on purpose: each test builds its own GameHarness, so no game state is carried from one row
// to the next.
class SceneSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SceneSwitch, ResetsTheBusReRegistersTheServicesAndLoadsByName) {
    const SwitchCase& c = GetParam();
    // With the tutorial finished, start-up ends in EduScene. The Hub row therefore switches to the
    // scene it is already in, and it is the handler, rate and state checks that show its switch
    // ran.
    GameHarness game({.TutorialFinished = true});
    game.FinishStartUp();
    game.Step();
    StateManager* state = StateManager::Instance();
    // A reset of the run states puts the flow back to Prepare.
    state->RunState->Game->Score();
    // Stands for a listener left over from the old scene. Its handler is added before the switch
    // and must never be called after it.
    struct Stale {
        int Calls = 0;
        void Hit() { ++Calls; }
    } stale;
    INotificationCenter* bus = NotificationCenter::GetInstance();
    bus->AddEventHandler(MessageType::GamePause, EventHandler::Of<&Stale::Hit>(&stale));
    // Set away from 1 so that the later check for 1 proves the switch restored the rate.
    CustomTimeManager::SetFpsRate(0.0f);

    (SceneManager::Instance()->*c.Switch)();

    // Runs before the next step, so it sees the bus as the switch call itself left it: one handler
    // for each of the three persistent messages and none for the others, the stale GamePause
    // handler included.
    for (int m = 0; m < MessageCount; ++m) {
        const auto message = static_cast<MessageType>(m);
        const bool persistent = message == MessageType::ChangeLanguage ||
                                message == MessageType::SoundChange || message == MessageType::ChangeTheme;
        EXPECT_EQ(bus->HandlerCount(message), persistent ? 1u : 0u) << MessageTypeNames[m];
    }
    bus->PostNotification(MessageType::GamePause);
    EXPECT_EQ(stale.Calls, 0);
    EXPECT_EQ(state->CurSceneType, c.Target);
    // Score() above moved the flow to Score, so a row that does not reset the run must still find
    // Score here, while Run and Tutorial must find Prepare.
    EXPECT_EQ(state->RunState->Game->State,
              c.ResetsRun ? RunGameStateType::Prepare : RunGameStateType::Score);
    EXPECT_EQ(state->HasInGame, c.SetsInGame);
    EXPECT_EQ(CustomTimeManager::GetFpsRate(), 1.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // The scene's name, camera and light are checked only after a further frame, unlike the state
    // above, which must be right as soon as the switch returns.
    game.Step();
    EXPECT_EQ(game.World().ActiveScene().Name(), c.SceneName);
    EXPECT_NE(engine::Camera::Main(game.World()), nullptr) << "every scene has a camera";
    EXPECT_NE(engine::Light::Main(game.World()), nullptr) << "and a light";
}

// The last two values of each row are ResetsRun and SetsInGame: Tutorial resets the run like Run
// does but leaves HasInGame unset. The lambda's result becomes part of the test's name, so row
// names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Switches, SceneSwitch,
                         ::testing::Values(SwitchCase{"Hub", &SceneManager::ToEduGame, SceneType::EduScene,
                                                      "EduScene", false, false},
                                           SwitchCase{"Run", &SceneManager::ToRunGame, SceneType::RunScene,
                                                      "RunScene", true, true},
                                           SwitchCase{"Tutorial", &SceneManager::ToTutorialGame,
                                                      SceneType::TutorialScene, "TutorialScene", true,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The Hub row above expects HasInGame to be false only because no run came before it; here a run
// did, and going back to the hub must not clear the flag.
TEST(SceneSwitchFlags, InGameStaysSetAfterLeavingTheRun) {
    GameHarness game({.TutorialFinished = true});
    game.FinishStartUp();
    SceneManager::Instance()->ToRunGame();
    game.Step();
    SceneManager::Instance()->ToEduGame();
    game.Step();
    EXPECT_TRUE(StateManager::Instance()->HasInGame);
    EXPECT_EQ(game.World().ActiveScene().Name(), "EduScene");
}

// The development switch: start-up runs in full, then the scene named at boot opens in
// place of the tutorial a fresh store would open, through the shared switch sequence.
TEST(SceneSwitchFirstScene, TheSceneNamedAtBootOpensAfterAFullStartUp) {
    GameHarness game;
    // Has to come before start-up finishes, because the last start-up step is the one that opens
    // the first scene.
    SceneManager::OpenFirstSceneInstead(SceneType::RunScene);
    game.FinishStartUp();
    game.Step();
    EXPECT_EQ(game.World().ActiveScene().Name(), "RunScene");
    StateManager* state = StateManager::Instance();
    EXPECT_EQ(state->CurSceneType, SceneType::RunScene);
    EXPECT_TRUE(state->HasInGame);
    EXPECT_EQ(state->RunState->Game->State, RunGameStateType::Prepare);
    EXPECT_NE(DataManager::Instance()->GetRecordData(), nullptr) << "the records were loaded";
    EXPECT_TRUE(UiManager::Instance()->IsInit()) << "and the screens built";
}

// An empty Target means the name must be refused.
struct SceneName {
    const char* Name;
    std::optional<SceneType> Target;
};

TEST(SceneSwitchFirstScene, OnlyTheScenesASwitchOpensCanBeNamed) {
    // Matching is exact, so "runscene" is refused for its case. "AppLoaddingScene" is a real
    // scene, but no switch leads to it. No harness exists yet, so the lookup has to work without a
    // running game.
    for (const SceneName& row :
         {SceneName{"EduScene", SceneType::EduScene}, SceneName{"RunScene", SceneType::RunScene},
          SceneName{"TutorialScene", SceneType::TutorialScene}, SceneName{"AppLoaddingScene", std::nullopt},
          SceneName{"runscene", std::nullopt}, SceneName{"Nowhere", std::nullopt},
          SceneName{"", std::nullopt}}) {
        EXPECT_EQ(SceneManager::SwitchTargetNamed(row.Name), row.Target) << row.Name;
    }
    GameHarness game;
    // Naming a scene by its enum value skips the name lookup, so OpenFirstSceneInstead must itself
    // reject a value that has no switch, by throwing.
    EXPECT_THROW(SceneManager::OpenFirstSceneInstead(SceneType::AppLoaddingScene), std::out_of_range);
    EXPECT_THROW(SceneManager::OpenFirstSceneInstead(SceneType::SceneTypeCount), std::out_of_range);
}

} // namespace
