// A short soak: the whole-game player plays a fresh game for a few thousand frames as a child
// program (under the sanitizers in their build), through the tutorial into the hub and its
// runs. It must end well, warn of nothing but the machine's missing sound device, and leave
// the store holding the sums its actions booked. scripts/soak plays the long one.
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

constexpr int Frames = 5000;

TEST(PlayerSoak, AShortSoakEndsWellWarnsOfNothingAndTheStoreHoldsTheBookedSums) {
    TempDir data;
    const GameRun run =
        RunProgram(TAGALONG_PLAYER_BINARY,
                   {"--data-dir", data.Path().string(), "--ledger", (data.Path() / "ledger.json").string(),
                    "--frames", std::to_string(Frames), "--seed", "39"});
    EXPECT_EQ(run.ExitStatus, 0) << run.Output;
    std::istringstream lines(run.Output);
    int sums = 0;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_FALSE(line.starts_with("warning ") && !line.starts_with("warning audio:")) << line;
        EXPECT_FALSE(line.starts_with("mismatch ")) << line;
        sums += line.starts_with("sum ") ? 1 : 0;
    }
    EXPECT_GT(sums, 0) << "the player compared the store with its ledger";
    EXPECT_NE(run.Output.find("\nruns "), std::string::npos) << run.Output;
}

} // namespace
