// A booted game opened on the hub with the tutorial and the hub tutorial finished, stepped
// until the whole hub shows (Level0), with helpers to press the hub's buttons by name, read
// the hub's state and the player's records, and hear the messages the hub posts.
#pragma once

#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RecordData.h"
#include "engine/core/World.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/observers/NormalObserver.h"
#include "game/StateManager.h"
#include "game/flow/RunFlow.h"
#include "hub/EduManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace hubtest {

// Counts the posts of one message.
class Heard final : public NormalObserver {
public:
    explicit Heard(MessageType message) { AddEventHandler(message, EventHandler::Of<&Heard::On>(this)); }
    int Count = 0;

private:
    void On() { ++Count; }
};

inline GameHarness::Options HubOptions(bool hubTutorialFinished = true) {
    GameHarness::Options options{.TutorialFinished = true, .FirstScene = SceneType::EduScene};
    if (hubTutorialFinished) {
        options.StoredInts.emplace_back("HasFinishEduSelectTutorial", 1);
    }
    return options;
}

class HubTest : public ::testing::Test {
protected:
    explicit HubTest(GameHarness::Options options = HubOptions()) : m_game(std::move(options)) {}

    void SetUp() override {
        m_game.FinishStartUp();
        ASSERT_TRUE(StepUntil([] { return Hub().State == EduState::Level0; }, 900)) << "the hub never opened";
    }

    void Step(int frames = 1) { m_game.Step(frames); }
    template <class Done>
    bool StepUntil(Done done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) {
            Step();
        }
        return done();
    }

    static void Press(const char* button) { NotificationUtil::ButtonClick(button); }
    static void Press(const char* button, int state) {
        NotificationUtil::ButtonClickWithState(button, state);
    }
    static void Post(MessageType message) { NotificationUtil::NoArgsMessage(message); }

    static EduStateManager& Hub() { return *StateManager::Instance()->EduState; }
    static DataManager& Store() { return *DataManager::Instance(); }
    static GameData& Game() { return *Store().GetGameData(); }
    static int Coins() { return Store().GetRecordData()->GlobalCoinNum(); }
    static void SetCoins(int coins) { Store().GetRecordData()->SetGlobalCoinNum(coins); }
    static bool Shown(UiLayerType layer) { return RunFlow::IsShown(layer); }

    GameHarness m_game;
};

} // namespace hubtest
