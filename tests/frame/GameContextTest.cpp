// The game's state belongs to the game on one engine: a second game starts fresh, the
// stored objects go with their game, and the end-of-frame check names what a frame left
// checked out.
#include "frame/context/GameContext.h"

#include "engine/platform/Log.h"
#include "frame/CustomTimeManager.h"
#include "frame/config/GameGlobalConfig.h"
#include "frame/observers/MonoBehaviorObserver.h"
#include "game/GameBoot.h"
#include "game/StateManager.h"
#include "services/VarnokSDKService.h"
#include "support/BareGame.h"
#include "support/GameHarness.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Counts deliveries. The object sits outside the first game's scope in the test below, so its
// count can still be read after that game is gone.
struct Listener {
    int Calls = 0;
    void Hit() { ++Calls; }
};

// Sums over every message number from 0 to MessageCount - 1, so one handler left on any message
// makes the result non-zero, whichever message it was.
std::size_t HandlersOnTheBus(INotificationCenter& bus) {
    std::size_t count = 0;
    for (int m = 0; m < MessageCount; ++m) {
        count += bus.HandlerCount(static_cast<MessageType>(m));
    }
    return count;
}

// What one game leaves behind: handlers, pooled payloads, a slow rate, a changed
// configuration, a started publisher bridge, a state holder.
TEST(GameContext, ASecondGameStartsFromFreshState) {
    Listener listener;
    // Declared outside the block so that the handle outlives the harness; it must read as empty
    // once the game that owned the holder is gone.
    engine::Handle<StateManager> firstHolder;
    {
        GameHarness first({.TutorialFinished = true});
        first.FinishStartUp();
        INotificationCenter& bus = GameContext::Current().Bus();
        bus.AddEventHandler(MessageType::GamePause, EventHandler::Of<&Listener::Hit>(&listener));
        bus.Post<MessageType::CheckLevelLayerUpdate>(3.0f);
        // Without this the later check for zero pooled payloads would prove nothing, since the
        // first game might never have pooled one.
        ASSERT_GT(bus.PooledPayloadCount(), 0u);
        CustomTimeManager::SetFpsRate(0.5f);
        GameGlobalConfig::Instance()->GlobalGode = true;
        ASSERT_TRUE(VarnokSDKService::Instance().IsInitialized);
        firstHolder = StateManager::Instance();
    }
    // Has to be asked between the two games, because building the second harness makes a game
    // current again.
    EXPECT_FALSE(GameContext::HasCurrent()) << "the game went with its engine";

    GameHarness second;
    INotificationCenter& bus = GameContext::Current().Bus();
    // The second harness is inspected before any FinishStartUp call, unlike the first, whose
    // publisher bridge was seen started after that call.
    EXPECT_EQ(HandlersOnTheBus(bus), 0u);
    EXPECT_EQ(bus.PooledPayloadCount(), 0u);
    EXPECT_EQ(CustomTimeManager::GetFpsRate(), 1.0f);
    EXPECT_FALSE(GameGlobalConfig::Instance()->GlobalGode) << "the configuration is loaded again";
    EXPECT_FALSE(VarnokSDKService::Instance().IsInitialized);
    EXPECT_FALSE(firstHolder);
    EXPECT_NE(StateManager::Instance(), nullptr);
    // Posts the very message the listener was registered for on the first bus; a count of 0 shows
    // the registration did not carry over.
    bus.PostNotification(MessageType::GamePause);
    EXPECT_EQ(listener.Calls, 0);
}

TEST(GameContext, AnEngineRunsOneGame) {
    BareGame game;
    // BareGame has already booted a game on this engine, so another boot must throw, and the
    // address check below shows that the refused boot left the current game in place.
    EXPECT_THROW(BootGame(game.Engine()), std::logic_error);
    EXPECT_EQ(&GameContext::Current(), &game.Game());
}

// Stored objects are made once, replaced whole, and freed newest first.
TEST(GameContext, StoredObjectsAreMadeOnceAndFreedNewestFirst) {
    // Declared before the game's block because the destructors write into it while the game is
    // being torn down.
    std::vector<std::string> freed;
    struct Noted {
        // Stays null until a test sets it, so an object destroyed before that leaves no entry.
        std::vector<std::string>* Log = nullptr;
        std::string Name;
        ~Noted() {
            if (Log) {
                Log->push_back(Name);
            }
        }
    };
    struct Older : Noted {};
    struct Newer : Noted {};
    {
        BareGame game;
        GameContext& context = game.Game();
        EXPECT_EQ(context.Find<Older>(), nullptr);
        Older& older = context.Get<Older>();
        older.Log = &freed;
        older.Name = "older";
        EXPECT_EQ(&context.Get<Older>(), &older);
        // This first Newer never gets a Log, so its destruction on replacement goes unrecorded.
        // That is why exactly two names are expected at the end, not three.
        context.Emplace<Newer>();
        Newer& newer = context.Emplace<Newer>();
        EXPECT_EQ(context.Find<Newer>(), &newer) << "the second replaced the first";
        newer.Log = &freed;
        newer.Name = "newer";
    }
    EXPECT_EQ(freed, (std::vector<std::string>{"newer", "older"}));
}

// A scene observer still alive when its engine closes leaves the bus as it goes: the
// game outlives the world.
TEST(GameContext, ObserversLeaveTheBusWhenTheirEngineCloses) {
    struct Controller : MonoBehaviorObserver {
        void Hit() {}
    };
    BareGame game;
    engine::GameObject* object = game.Engine().GetWorld().CreateGameObject("Controller");
    auto* controller = object->AddComponent<Controller>();
    controller->AddEventHandler(MessageType::GamePause, EventHandler::Of<&Controller::Hit>(controller));
    // Shows the handler is still registered as the test ends. Nothing removes it by hand; the case
    // under test is the teardown that runs when `game` leaves scope.
    EXPECT_EQ(game.Bus().HandlerCount(MessageType::GamePause), 1u);
}

struct LeftOver {
    const char* Name;
    std::function<void(GameContext&)> Leave;
    // A piece of the check's message; empty when nothing is left.
    const char* Says;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const LeftOver& c, std::ostream* os) { *os << c.Name; }
};

class EndOfFrameCheck : public ::testing::TestWithParam<LeftOver> {};

TEST_P(EndOfFrameCheck, NamesWhatTheFrameLeftCheckedOut) {
    BareGame game;
    GetParam().Leave(game.Game());
    if (std::string(GetParam().Says).empty()) {
        EXPECT_NO_THROW(game.Game().CheckEndOfFrame());
        EXPECT_NO_THROW(game.Engine().Step());
        return;
    }
    // Caught by hand because the message matters as well as the type. ADD_FAILURE covers the path
    // where nothing is thrown.
    try {
        game.Game().CheckEndOfFrame();
        ADD_FAILURE() << "the check found nothing";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().Says), std::string::npos) << e.what();
    }
#ifndef NDEBUG
    // The direct call above has to find the leftover in both builds; whether Step finds it too
    // depends on NDEBUG. The first check must not clear the leftover, or this would not throw.
    EXPECT_THROW(game.Engine().Step(), std::logic_error) << "debug frames run the check";
#else
    EXPECT_NO_THROW(game.Engine().Step()) << "optimised frames do not";
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Frames, EndOfFrameCheck,
    ::testing::Values(
        LeftOver{"Nothing", [](GameContext& game) { game.Bus().Post<MessageType::SharkDead>(1); }, ""},
        LeftOver{"PayloadNeverPosted",
                 [](GameContext& game) { game.Bus().LoadEventArgs<MessageType::SharkDead>(); }, "payload"},
        LeftOver{"PayloadHeldOverAReset",
                 [](GameContext& game) {
                     // The payload is taken out before the Reset, and the check must still report
                     // it: resetting the bus does not excuse a payload that was never posted.
                     game.Bus().LoadEventArgs<MessageType::ChomperDead>();
                     game.Bus().Reset();
                 },
                 "payload"},
        LeftOver{"SceneSwitchStoppedHalfWay", [](GameContext& game) { game.SceneSwitchUnderWay = true; },
                 "scene switch"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
