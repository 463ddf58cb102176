// Singleton bases on the running game: Instance, survival across scene switches,
// duplicates, and re-registration after a bus reset.
#include "engine/platform/Log.h"
#include "frame/observers/PersistentHumbleSingleton.h"
#include "frame/observers/ScenePersistentSingleton.h"
#include "game/SceneManager.h"
#include "services/AudioManager.h"
#include "support/GameHarness.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>

namespace {

// Gives three empty types one singleton base each and watches, in a running game, which object is
// left. Each test has its own GameHarness, so pointers and object counts are compared within one
// world. Competing copies are made with AddComponent instead of Instance, and a Step runs before
// the world is searched for the loser.
struct Service final : PersistentSingleton<Service> {};
struct Driver final : ScenePersistentSingleton<Driver> {};
struct Humble final : PersistentHumbleSingleton<Humble> {};

TEST(Singletons, InstanceCreatesOneHiddenObjectAndKeepsReturningIt) {
    GameHarness game;
    const std::size_t before = game.World().ObjectCount();
    Service* first = Service::Instance();
    EXPECT_EQ(game.World().ObjectCount(), before + 1);
    EXPECT_EQ(first->GetGameObject()->GetHideFlags(), engine::HideFlags::HideAndDontSave);
    EXPECT_EQ(Service::Instance(), first);
    // The count is still one above the start, so the second Instance call made no further object.
    EXPECT_EQ(game.World().ObjectCount(), before + 1);
}

TEST(Singletons, PersistentSurvivesASwitchAndSceneSingletonIsRemadeInTheNewScene) {
    GameHarness game;
    game.FinishStartUp();
    game.Step();
    Service* service = Service::Instance();
    Driver* driver = Driver::Instance();
    // The handle is taken before the switch because the raw pointer would dangle once the old
    // scene is gone, whereas the handle then tests false.
    const engine::Handle<Driver> oldDriver(driver);
    SceneManager::Instance()->ToRunGame();
    game.Step();
    EXPECT_EQ(game.World().ActiveScene().Name(), "RunScene");
    EXPECT_EQ(Service::Instance(), service);
    EXPECT_FALSE(oldDriver) << "the scene singleton went with its scene";
    Driver* fresh = Driver::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetGameObject()->GetScene(), &game.World().ActiveScene());
}

TEST(Singletons, SecondPersistentCopyLogsItsNameAndDestroysItself) {
    GameHarness game;
    Service* first = Service::Instance();
    engine::GameObject* copy = game.World().CreateGameObject("Service Copy");
    copy->AddComponent<Service>();
    EXPECT_TRUE(engine::Log::Contains("Service Copy"));
    game.Step();
    EXPECT_EQ(game.World().Find("Service Copy"), nullptr);
    EXPECT_EQ(Service::Instance(), first) << "found again after the copy released the stored instance";
}

TEST(Singletons, SecondSceneCopyDestroysItselfSilently) {
    GameHarness game;
    Driver* first = Driver::Instance();
    // Clears what start-up and the first instance logged, so a later match on the name can only
    // come from the copy.
    engine::Log::Clear();
    game.World().CreateGameObject("Driver Copy")->AddComponent<Driver>();
    game.Step();
    EXPECT_FALSE(engine::Log::Contains("Driver Copy"));
    EXPECT_EQ(game.World().Find("Driver Copy"), nullptr);
    EXPECT_EQ(Driver::Instance(), first);
}

TEST(Singletons, NewestHumbleCopyReplacesTheOlder) {
    GameHarness game;
    game.World().CreateGameObject("Old")->AddComponent<Humble>();
    // Frames pass between the two, so Old is older in game time as well as in order of creation.
    game.Step(3);
    game.World().CreateGameObject("New")->AddComponent<Humble>();
    game.Step();
    EXPECT_EQ(game.World().Find("Old"), nullptr);
    EXPECT_NE(game.World().Find("New"), nullptr);
}

TEST(Singletons, ReRegistrationAfterAResetLeavesOneHandlerPerMessage) {
    GameHarness game;
    INotificationCenter* bus = NotificationCenter::GetInstance();
    // ReActivity runs twice per round: a handler added again without a reset between would be
    // counted as 2. Three rounds also show that handlers from earlier rounds do not pile up.
    for (int i = 0; i < 3; ++i) {
        bus->Reset();
        UiManager::Instance()->OnChangeScene();
        AudioManager::Instance()->ReActivity();
        AudioManager::Instance()->ReActivity();
    }
    EXPECT_EQ(bus->HandlerCount(MessageType::ChangeLanguage), 1u);
    EXPECT_EQ(bus->HandlerCount(MessageType::SoundChange), 1u);
    EXPECT_EQ(bus->HandlerCount(MessageType::ChangeTheme), 1u);
}

} // namespace
