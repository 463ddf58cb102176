// A game killed while it saves every frame leaves records that load, all of them from
// the same save: never some before it and some after.
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RecordData.h"
#include "data/VersionData.h"
#include "engine/platform/Log.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Starts a separate game process that saves each frame, kills it without warning and then loads
// what it left behind. The child reports every finished frame as a line on a pipe, which tells the
// parent when to kill it and how much must have been saved. A normal game then opens the same
// folder, and the four values read from its records must agree.
extern char** environ;

namespace {

// Runs the saving game until it has finished `frames` frames, then kills it; returns
// the last frame it reported.
int KillTheSavingGameAfter(const std::filesystem::path& data, int frames) {
    std::string program = TAGALONG_CHILD_DIR "/saveall_writer";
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
    // The parent has to close its own write end, or read would wait forever if the child ended
    // early.
    close(out[1]);
    int last = 0;
    std::string line;
    char c = 0;
    // A frame counts only once its newline has arrived, so a half-received number is not used.
    while (last < frames && read(out[0], &c, 1) == 1) {
        if (c == '\n') {
            last = std::stoi(line);
            line.clear();
        } else {
            line += c;
        }
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    // A child that exited or crashed by itself would not test an interrupted save.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return last;
}

TEST(SaveAllCrash, KilledGameLeavesRecordsFromOneSave) {
    for (const int frames : {40, 97, 151}) {
        TempDir data;
        const int reported = KillTheSavingGameAfter(data.Path(), frames);
        ASSERT_GE(reported, frames);

        GameHarness game({.DataDir = data.Path()});
        game.FinishStartUp();
        EXPECT_FALSE(engine::Log::Contains("damaged"));
        const DataManager* records = DataManager::Instance();
        const int coins = records->GetRecordData()->GetIntValue(RecordDataType::GlobalCoinNum);
        // The child runs on until the signal lands, so the saved number may be higher than the
        // last one read.
        EXPECT_GE(coins, reported) << "a frame reported as ended was saved";
        EXPECT_EQ(records->GetRecordData()->GetIntValue(RecordDataType::GlobalDistance), coins);
        EXPECT_EQ(records->GetGameData()->LastShowGiftTime, coins);
        EXPECT_EQ(records->GetVersionData()->TransPopularityLevel(), coins) << "the version record";
    }
}

} // namespace
