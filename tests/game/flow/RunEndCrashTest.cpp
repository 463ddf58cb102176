// A game killed during a run's score sequence loses nothing that was settled and keeps
// nothing that was not: killed before the settlement it starts with the balance it had
// before the run; killed at or after the frame that settled, with the settled coins. The
// child waits for the test after every frame, so each kill lands on the frame chosen.
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/platform/Log.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <ostream>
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
    bool ScoreShown = false;
    bool Settled = false;
    int Balance = 0;
};

// Runs the ending run frame by frame until it reports frame `frame` after its queue
// emptied, and kills it there: it waits on its input after each report, so nothing of a
// later frame can reach the store.
Killed KillTheEndingRunAt(const std::filesystem::path& data, int frame) {
    // A child that died on its own fails the test by its status, not the test binary by a
    // write to its closed input.
    signal(SIGPIPE, SIG_IGN);
    std::string program = TAGALONG_CHILD_DIR "/run_end_writer";
    std::string dir = data.string();
    char* argv[] = {program.data(), dir.data(), nullptr};
    int out[2];
    int in[2];
    EXPECT_EQ(pipe(out), 0);
    EXPECT_EQ(pipe(in), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(in[0]);
    Killed last;
    std::string line;
    char c = 0;
    while (last.Frame < frame && read(out[0], &c, 1) == 1) {
        if (c != '\n') {
            line += c;
            continue;
        }
        std::istringstream fields(line);
        int shown = 0;
        int settled = 0;
        fields >> last.Frame >> shown >> settled >> last.Balance;
        last.ScoreShown = shown != 0;
        last.Settled = settled != 0;
        line.clear();
        if (last.Frame < frame) {
            EXPECT_EQ(write(in[1], "\n", 1), 1);
        }
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    close(in[1]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return last;
}

// Where a kill lands: before the score screen, on it before the settlement, on the settling
// frame's neighbours (either side of it), or well after. Together the rows cover the score
// sequence.
enum class Phase { BeforeScreen, OnScreenUnsettled, AroundTheSettlement, Settled };
struct Kill {
    int Frame;
    Phase Expected;
    friend void PrintTo(const Kill& kill, std::ostream* os) { *os << "frame " << kill.Frame; }
};
constexpr Kill Kills[] = {{10, Phase::BeforeScreen},        {45, Phase::OnScreenUnsettled},
                          {61, Phase::AroundTheSettlement}, {62, Phase::AroundTheSettlement},
                          {63, Phase::AroundTheSettlement}, {120, Phase::Settled}};

class RunEndCrash : public ::testing::TestWithParam<Kill> {};

TEST_P(RunEndCrash, AKilledScoreSequenceKeepsEverySettledCoinAndNothingUnsettled) {
    const int frame = GetParam().Frame;
    TempDir data;
    const Killed killed = KillTheEndingRunAt(data.Path(), frame);
    ASSERT_EQ(killed.Frame, frame);
    switch (GetParam().Expected) {
    case Phase::BeforeScreen:
        EXPECT_TRUE(!killed.ScoreShown && !killed.Settled) << "killed before the score screen";
        break;
    case Phase::OnScreenUnsettled:
        EXPECT_TRUE(killed.ScoreShown && !killed.Settled)
            << "killed on the score screen before the settlement";
        break;
    case Phase::AroundTheSettlement:
        break;
    case Phase::Settled:
        EXPECT_TRUE(killed.Settled) << "killed after the settlement";
        break;
    }

    GameHarness game({.DataDir = data.Path()});
    game.FinishStartUp();
    EXPECT_FALSE(engine::Log::Contains("damaged"));
    const RecordData& records = *DataManager::Instance()->GetRecordData();
    // 100 run coins, doubled once at the settlement, on top of their own credit; before
    // it nothing of the run was saved.
    EXPECT_EQ(records.GlobalCoinNum(), killed.Balance + (killed.Settled ? 300 : 0))
        << "killed after frame " << frame;
    EXPECT_EQ(records.GetIntValue(RecordDataType::GlobalDeadTime), killed.Settled ? 1 : 0)
        << "the run's death is saved with its coins";
}

// Each kill is a case of its own: a child game and a restart apiece.
INSTANTIATE_TEST_SUITE_P(Kills, RunEndCrash, ::testing::ValuesIn(Kills),
                         [](const ::testing::TestParamInfo<Kill>& info) {
                             return "AfterFrame" + std::to_string(info.param.Frame);
                         });

} // namespace
