// The engine log: debug, info, warning and error lines in UTF-8.
// Everything in the engine and the game writes here; lines are echoed to stderr
// and the most recent ones are kept so that tests can read what was logged.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel Level;
    std::string Text;
};

class Log {
public:
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // The kept lines, oldest first (at most KeptLines of them).
    static const std::deque<LogLine>& Lines();
    static bool Contains(std::string_view fragment);
    static std::size_t Count(std::string_view fragment);
    static void Clear();

    // Whether lines are also written to stderr (on by default).
    static void SetEcho(bool echo);

    static constexpr std::size_t KeptLines = 4096;
};

} // namespace engine
