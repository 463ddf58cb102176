// Runs the game binary as a child process and collects its exit status and output.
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
