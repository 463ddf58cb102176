#include "engine/platform/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::deque<LogLine> Lines;
    bool Echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

} // namespace

void Log::Debug(std::string_view text) {
    Write(LogLevel::Debug, text);
}
void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (state.Echo) {
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (state.Lines.size() == KeptLines) {
        state.Lines.pop_front();
    }
    state.Lines.push_back(LogLine{level, std::string(text)});
}

const std::deque<LogLine>& Log::Lines() {
    return State().Lines;
}

bool Log::Contains(std::string_view fragment) {
    return Count(fragment) > 0;
}

std::size_t Log::Count(std::string_view fragment) {
    std::size_t count = 0;
    for (const LogLine& line : State().Lines) {
        if (line.Text.find(fragment) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

void Log::Clear() {
    State().Lines.clear();
}

void Log::SetEcho(bool echo) {
    State().Echo = echo;
}

} // namespace engine
