// A game killed during a run's score sequence loses nothing that was settled: killed before
// the settlement it starts with the balance it had before the run; killed at or after the
// frame that settled, it starts with the settled coins.
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/platform/Log.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Killed {
    int Frame = 0;
    bool Settled = false;
    int Balance = 0;
};

// Runs the ending run until it reports frame `frame` after its queue emptied, then kills it.
Killed KillTheEndingRunAt(const std::filesystem::path& data, int frame) {
    std::string program = TAGALONG_CHILD_DIR "/run_end_writer";
    std::string dir = data.string();
    char* argv[] = {program.data(), dir.data(), nullptr};
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    Killed last;
    std::string line;
    char c = 0;
    while (last.Frame < frame && read(out[0], &c, 1) == 1) {
        if (c == '\n') {
            std::istringstream fields(line);
            int settled = 0;
            fields >> last.Frame >> settled >> last.Balance;
            last.Settled = settled != 0;
            line.clear();
        } else {
            line += c;
        }
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return last;
}

TEST(RunEndCrash, AKilledScoreSequenceKeepsEverySettledCoin) {
    // Before the score screen, on it before the settlement, the settling frame's
    // neighbours, and well after.
    for (const int frame : {10, 45, 61, 62, 120}) {
        TempDir data;
        const Killed killed = KillTheEndingRunAt(data.Path(), frame);
        ASSERT_EQ(killed.Frame, frame);

        GameHarness game({.DataDir = data.Path()});
        game.FinishStartUp();
        EXPECT_FALSE(engine::Log::Contains("damaged"));
        const int coins = DataManager::Instance()->GetRecordData()->GlobalCoinNum();
        // 100 run coins, doubled once at the settlement, on top of their own credit.
        const int settled = killed.Balance + 300;
        if (killed.Settled) {
            EXPECT_EQ(coins, settled) << "killed after frame " << frame;
        } else {
            EXPECT_TRUE(coins == killed.Balance || coins == settled) << "killed after frame " << frame;
        }
    }
}

} // namespace
