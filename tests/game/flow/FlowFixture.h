// A booted game played to its first frame of play in the run scene (or, fresh, in the
// tutorial), with helpers to press buttons by name, empty the queue as a death does and
// read the flow's state, rate and screens. Animals do not wait on the track, and the god
// mode keeps the course from ending the run on its own.
#pragma once

#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/World.h"
#include "frame/CustomTimeManager.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/config/GameGlobalConfig.h"
#include "game/flow/RunFlow.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>
#include <vector>

namespace flowtest {

class FlowTest : public ::testing::Test {
protected:
    explicit FlowTest(GameHarness::Options options = {.TutorialFinished = true,
                                                      .FirstScene = SceneType::RunScene})
        : m_game(std::move(options)) {}

    void SetUp() override {
        ASSERT_TRUE(StepToPlay(m_game.Engine()));
        GameGlobalConfig::Instance()->GlobalGode = true;
    }

    void Step(int frames = 1) { m_game.Step(frames); }
    static void Press(const char* button) { NotificationUtil::ButtonClick(button); }
    static void Post(MessageType message) { NotificationUtil::NoArgsMessage(message); }

    static RunGameState& Game() { return *RunStateManager::Current().Game; }
    static RunGameStateType State() { return Game().State; }
    static float Rate() { return CustomTimeManager::GetFpsRate(); }
    static bool Shown(UiLayerType layer) { return RunFlow::IsShown(layer); }
    static CharacterManager& Queue() { return *MainManager::Instance()->Character; }
    static RecordData& Records() { return *DataManager::Instance()->GetRecordData(); }
    static int Coins() { return Records().GlobalCoinNum(); }
    static int RunCoins() { return Records().GetIntValue(RecordDataType::CurCoinNum); }

    // Every runner dies, after a run of `runSeconds` seconds: the queue posts GameOver.
    static void EmptyQueue(int runSeconds) {
        Records().SetValue(RecordDataType::CurRunTime, runSeconds);
        const std::vector<int> members = Queue().QueueList();
        for (const int id : members) {
            NotificationUtil::CharacterQueueMinus(id, CharacterQueueMinusType::CharacterDead);
        }
    }

    // Steps until `done` holds, at most `frames` frames; whether it did.
    template <class Done>
    bool StepUntil(Done done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) {
            Step();
        }
        return done();
    }

    GameHarness m_game;
};

} // namespace flowtest
