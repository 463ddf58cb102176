/*
 * Starts a program with posix_spawn, its output tied to a pipe, reads that pipe to the end and
 * then collects the exit status.
 */
#include "support/GameProcess.h"

#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

GameRun RunGame(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                const std::vector<std::string>& launcher) {
    return RunProgram(TAGALONG_GAME_BINARY, arguments, environment, launcher);
}

GameRun RunProgram(const std::string& binary, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment, const std::vector<std::string>& launcher) {
    // The launcher comes first: {"env", "A=1"} with binary game and argument -x runs "env A=1 game
    // -x".
    std::vector<std::string> args = launcher;
    args.push_back(binary);
    args.insert(args.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of args, which must not change until the spawn is done.
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    // The added entries come first, so that they win over the same names inherited.
    std::vector<std::string> settings = environment;
    std::vector<char*> envp;
    for (std::string& entry : settings) {
        envp.push_back(entry.data());
    }
    for (char** entry = environ; *entry != nullptr; ++entry) {
        envp.push_back(*entry);
    }
    envp.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams share one pipe, so Output holds errors and normal output together.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = 0;
    const int spawned = launcher.empty()
                            ? posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data())
                            : posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, the read loop below would never see the end of the
    // output.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        throw std::runtime_error("cannot start " + args.front());
    }
    GameRun run;
    char buffer[4096];
    // Reading comes before waitpid: a child that fills the pipe blocks until someone reads, and
    // waiting first would hang both.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        run.Output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // An exit code of 3 stays 3; a child killed by signal 11 gives 139, as in a shell.
    run.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}
