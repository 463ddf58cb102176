// Runs the game binary (or another program of the build) as a child process and collects its exit status and
// output.
#pragma once

#include <string>
#include <vector>

struct GameRun {
    int ExitStatus = -1;
    std::string Output;
};

// `environment` holds "NAME=value" entries added to the child's environment only; `launcher`,
// when given, is a command (found on the PATH) that starts the game binary with the arguments
// appended to it, as `unshare ... sh -c '...; exec "$@"'` does.
GameRun RunGame(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
                const std::vector<std::string>& launcher = {});
// The same for another program of the build (the whole-game player).
GameRun RunProgram(const std::string& binary, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment = {},
                   const std::vector<std::string>& launcher = {});
