// Runs the game binary as a child process and collects its exit status and output.
#pragma once

#include <string>
#include <vector>

struct GameRun {
    int ExitStatus = -1;
    std::string Output;
};

GameRun RunGame(const std::vector<std::string>& arguments);
