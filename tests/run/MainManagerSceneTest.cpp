// The driver in the shipped run and tutorial scenes: after start-up it builds the scene's
// pools and the registered managers, fills their references and posts GamePlay once.
// Outside those scenes the run's look-ups find no driver and build none.
#include "course/ai/AiManager.h"
#include "course/effect/EffectManager.h"
#include "course/level/LevelManager.h"
#include "course/theme/ThemeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "frame/bus/NotificationCenter.h"
#include "game/SceneManager.h"
#include "pools/PoolManager.h"
#include "pools/SpawnPool.h"
#include "run/MainManager.h"
#include "run/MicrophoneManager.h"
#include "run/ai/CharacterAi.h"
#include "support/GameHarness.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Checks the driver against real scenes, with the whole game started through GameHarness. The
// first test opens a run or tutorial scene, waits for NeedUpdate as the sign that loading is over,
// then inspects the managers and replays with a theme change. The second stays in the hub and runs
// several look-ups, comparing the world's object count before and after each one.
struct Counter {
    int Count = 0;
    void Hit() { ++Count; }
};

class ShippedDriver : public ::testing::TestWithParam<SceneType> {};

TEST_P(ShippedDriver, LoadsThePoolsAndManagersAndPostsGamePlayOnce) {
    GameHarness game({.TutorialFinished = true});
    // The scene has to be chosen before FinishStartUp, which is what opens the first scene.
    SceneManager::OpenFirstSceneInstead(GetParam());
    game.FinishStartUp();
    game.Step();
    Counter plays;
    Counter themeChanges;
    INotificationCenter* bus = NotificationCenter::GetInstance();
    // Subscribed before the wait for loading, because GamePlay is posted as loading ends and a
    // later handler would miss it.
    bus->AddEventHandler(MessageType::GamePlay, EventHandler::Of<&Counter::Hit>(&plays));
    bus->AddEventHandler(MessageType::FinishChangeTheme, EventHandler::Of<&Counter::Hit>(&themeChanges));
    MainManager* main = game.World().FindObjectOfType<MainManager>();
    ASSERT_NE(main, nullptr) << "the scene holds its driver";
    // The wait stops as soon as the driver is ready; the limit of 120 frames turns a stuck load
    // into a failure at the assertion below.
    for (int frame = 0; frame < 120 && !main->NeedUpdate; ++frame) {
        game.Step();
    }
    ASSERT_TRUE(main->NeedUpdate);
    // Ten more frames give a second GamePlay the chance to be counted.
    game.Step(10);
    EXPECT_EQ(plays.Count, 1);
    EXPECT_NE(PoolManager::Instance()->GetSpawnPool(ObjectType::Effect), nullptr);
    EXPECT_EQ(main->Theme, main->GetManager<ThemeManager>(BaseManagerType::Theme));
    // Needed beside the line above, which would also hold if both sides were null.
    EXPECT_NE(main->Theme, nullptr);
    EXPECT_NE(main->Ai, nullptr);
    EXPECT_NE(main->Effect, nullptr);
    EXPECT_NE(main->Level, nullptr);
    EXPECT_NE(main->Microphone, nullptr);
    EXPECT_TRUE(main->Microphone->HasInit());
    EXPECT_TRUE(main->Level->HasInit());
    EXPECT_EQ(MainManager::Instance(), main);

    main->Reset();
    main->ChangeTheme();
    const std::size_t elements = main->Theme->ElementList().size();
    // The queue is restyled in a frame of its own before the elements start, so as many frames as
    // there are elements cannot be enough. The four frames after that leave room for the remaining
    // steps.
    game.Step(static_cast<int>(elements));
    EXPECT_EQ(themeChanges.Count, 0) << "one theme element a frame";
    game.Step(4);
    EXPECT_EQ(themeChanges.Count, 1);
    EXPECT_EQ(plays.Count, 1) << "nor does a replay post GamePlay";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShippedDriver,
                         ::testing::Values(SceneType::RunScene, SceneType::TutorialScene),
                         [](const auto& info) {
                             return std::string(SceneTypeNames[static_cast<std::size_t>(info.param)]);
                         });

// A free animal shown in the hub asks for the run's leader; one shot down asks for the
// run's item pool. Each look-up finds nothing there, and nothing is built for it.
TEST(RunLookUps, InTheHubFindNoDriverAndBuildNone) {
    GameHarness game({.TutorialFinished = true});
    game.FinishStartUp();
    game.Step();
    // The cases mean something only outside the run scenes, so the test stops if the game opened
    // elsewhere.
    ASSERT_EQ(game.World().ActiveScene().Name(), "EduScene");
    // Made before the loop, so the model is already part of each object count.
    engine::Transform& model = game.World().CreateGameObject("model")->GetTransform();
    struct Case {
        const char* Name;
        std::function<void()> LookUp;
    };
    const std::vector<Case> cases = {
        {"the driver's look-up", [] { EXPECT_EQ(MainManager::Find(), nullptr); }},
        {"the pools' look-up", [] { EXPECT_EQ(PoolManager::Find(), nullptr); }},
        {"a free animal shown", [&model] { CharacterAi(model, 0, 10).Activity(); }},
        {"a box animal shot down",
         [&model] {
             CharacterAi ai(model, 0, CharacterAi::BoxItemCharacterId);
             ai.Activity();
             // The state is set by hand, so that OnHit meets an animal in RunArray without a run
             // to bring it there.
             ai.State().AiState = AiState::RunArray;
             ai.OnHit();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Counted anew for each case, so one case's objects cannot hide or cause a failure in the
        // next.
        const std::size_t objects = game.World().ObjectCount();
        c.LookUp();
        // The frame lets objects whose creation or removal is put off show up in the count.
        game.Step();
        EXPECT_EQ(game.World().ObjectCount(), objects);
        EXPECT_EQ(game.World().FindObjectOfType<MainManager>(true, true), nullptr);
        EXPECT_EQ(game.World().FindObjectOfType<PoolManager>(true, true), nullptr);
        EXPECT_EQ(MainManager::Find(), nullptr);
    }
}

} // namespace
