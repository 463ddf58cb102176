// The course's hazards are real and fair: at fixed seeds a minute of the run scene opened with
// the development switch, once with the steering player's thumb on the screen and once with no
// touch at all. Steered, the queue keeps at least one animal and the run stays in play for the
// whole minute; untouched, the leader runs straight into the course and the queue empties.
#include "support/ScriptedPlayer.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int Minute = 60 * 60;

struct Outcome {
    // The first frame at which the queue was empty or the run left play; -1 for none.
    int EndFrame = -1;
    float Distance = 0.0f;
};

class ScriptedRun : public ::testing::TestWithParam<std::uint64_t> {
protected:
    ScriptedRun()
        : m_game({.TutorialFinished = true, .FirstScene = SceneType::RunScene, .Seed = GetParam()}) {}

    // Plays a minute from the first frame of play, `steer` or not, until the run ends.
    Outcome PlayAMinute(bool steer) {
        Outcome outcome;
        if (!StepToPlay(m_game.Engine())) {
            ADD_FAILURE() << "the run never started";
            return outcome;
        }
        ScriptedPlayer player(m_game.Engine());
        CharacterManager& queue = *MainManager::Instance()->Character;
        const RunGameState& game = *RunStateManager::Current().Game;
        for (int frame = 0; frame < Minute; ++frame) {
            if (steer) {
                player.Step();
            } else {
                m_game.Step();
            }
            if (queue.QueueList().empty() || game.State != RunGameStateType::Play) {
                outcome.EndFrame = frame;
                break;
            }
        }
        outcome.Distance = queue.Controller.Transform->Position().x;
        return outcome;
    }

    // Warnings of the game (a machine without a sound device is not one).
    static void ExpectNoWarnings() {
        for (const engine::LogLine& line : engine::Log::Lines()) {
            if (line.Level >= engine::LogLevel::Warning && !line.Text.starts_with("audio: no device opened")) {
                ADD_FAILURE() << "logged: " << line.Text;
            }
        }
    }

    GameHarness m_game;
};

TEST_P(ScriptedRun, TheSteeringPlayerKeepsTheQueueForAMinute) {
    const Outcome outcome = PlayAMinute(true);
    EXPECT_EQ(outcome.EndFrame, -1) << "the run ended " << outcome.Distance << " m in";
    ExpectNoWarnings();
}

TEST_P(ScriptedRun, WithoutATouchTheQueueIsLostWithinAMinute) {
    const Outcome outcome = PlayAMinute(false);
    EXPECT_NE(outcome.EndFrame, -1) << "the untouched queue ran " << outcome.Distance << " m";
    ExpectNoWarnings();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ScriptedRun, ::testing::Values(1234u, 2027u, 31337u));

} // namespace
