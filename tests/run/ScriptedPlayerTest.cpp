// The course's hazards are real and fair: at fixed seeds a minute of game time of the run scene
// opened with the development switch, once with the steering player's thumb on the screen and
// once with no touch at all, both closing the pause after a catch at once. Steered, the queue
// keeps at least one animal for the whole minute; untouched, the leader runs straight into the
// course and the run ends. The seeds are ones at which the untouched leader meets no UFO (its
// god buff and the theme change would carry it through) and gathers no queue long enough to
// outlast its knocks.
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
// The steered run is the same under the sanitizers, but played for half the minute; the
// untouched one still has the whole minute to lose its queue.
#ifdef NDEBUG
constexpr int SteeredFrames = Minute;
#else
constexpr int SteeredFrames = Minute / 2;
#endif

struct Outcome {
    // The frame of game time at which the queue was empty or the run ended; -1 for none.
    int EndFrame = -1;
    float Distance = 0.0f;
};

bool Ended(const RunGameState& game) {
    return game.State == RunGameStateType::ReliveAnswer || game.State == RunGameStateType::BeforeScore ||
           game.State == RunGameStateType::Score;
}

class ScriptedRun : public ::testing::TestWithParam<std::uint64_t> {
protected:
    ScriptedRun()
        : m_game({.TutorialFinished = true, .FirstScene = SceneType::RunScene, .Seed = GetParam()}) {}

    // Plays a minute of game time from the first frame of play, `steer` or not, until the run
    // ends; the frames of the pause after a catch stop the game's time and are not counted.
    Outcome PlayAMinute(bool steer) {
        Outcome outcome;
        if (!StepToPlay(m_game.Engine())) {
            ADD_FAILURE() << "the run never started";
            return outcome;
        }
        ScriptedPlayer player(m_game.Engine());
        CharacterManager& queue = *MainManager::Instance()->Character;
        const RunGameState& game = *RunStateManager::Current().Game;
        for (int frame = 0; frame < (steer ? SteeredFrames : Minute);) {
            if (steer) {
                player.Step();
            } else {
                StepPlaying(m_game.Engine());
            }
            if (queue.QueueList().empty() || Ended(game)) {
                outcome.EndFrame = frame;
                break;
            }
            if (game.State != RunGameStateType::Pause) {
                ++frame;
            }
        }
        outcome.Distance = queue.Controller.Transform->Position().x;
        return outcome;
    }

    // Warnings of the game (a machine without a sound device is not one).
    static void ExpectNoWarnings() {
        for (const engine::LogLine& line : engine::Log::Lines()) {
            if (line.Level >= engine::LogLevel::Warning &&
                !line.Text.starts_with("audio: no device opened")) {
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

INSTANTIATE_TEST_SUITE_P(Seeds, ScriptedRun, ::testing::Values(3u, 21u, 31337u));

} // namespace
