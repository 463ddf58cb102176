#include "engine/platform/Log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

// Each kept text has room for this many bytes from the start; a longer line makes its own.
constexpr std::size_t LineRoom = 128;

// The kept lines live in a ring of KeptLines texts made with their room once, so writing a
// line of usual length mid-frame (an animal's death) takes no memory. Readers get a copy
// taken when they ask after a write.
struct LogState {
    LogState() : Ring(Log::KeptLines) {
        for (LogLine& line : Ring) {
            line.Text.reserve(LineRoom);
        }
    }

    std::vector<LogLine> Ring;
    std::size_t First = 0;
    std::size_t Size = 0;
    std::deque<LogLine> Copy;
    bool CopyCurrent = true;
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
    LogLine& line = state.Ring[(state.First + state.Size) % KeptLines];
    if (state.Size == KeptLines) {
        state.First = (state.First + 1) % KeptLines;
    } else {
        ++state.Size;
    }
    line.Level = level;
    line.Text.assign(text);
    state.CopyCurrent = false;
}

const std::deque<LogLine>& Log::Lines() {
    LogState& state = State();
    if (!state.CopyCurrent) {
        state.Copy.clear();
        for (std::size_t i = 0; i < state.Size; ++i) {
            state.Copy.push_back(state.Ring[(state.First + i) % KeptLines]);
        }
        state.CopyCurrent = true;
    }
    return state.Copy;
}

bool Log::Contains(std::string_view fragment) {
    return Count(fragment) > 0;
}

std::size_t Log::Count(std::string_view fragment) {
    std::size_t count = 0;
    const LogState& state = State();
    for (std::size_t i = 0; i < state.Size; ++i) {
        if (state.Ring[(state.First + i) % KeptLines].Text.find(fragment) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

void Log::Clear() {
    LogState& state = State();
    state.First = 0;
    state.Size = 0;
    state.Copy.clear();
    state.CopyCurrent = true;
}

void Log::SetEcho(bool echo) {
    State().Echo = echo;
}

} // namespace engine
