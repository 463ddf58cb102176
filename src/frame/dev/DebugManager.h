// The development log: lines collected while a development build runs, written on
// request to "Debug.txt" in the persistent data folder. A shipped build collects and
// writes nothing. Nothing in the game flow calls it; developers attach it.
#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

class DebugManager final : public engine::Behaviour {
public:
    // Appends "(" + id + ")" + value.
    static void AddLog(std::string_view value, std::string_view id);
    // Writes every line collected so far, replacing the file; the lines are kept.
    static void Log();

private:
    // The lines collected by the running game.
    struct CacheList {
        std::vector<std::string> Lines;
    };
    static std::vector<std::string>& m_cacheList();
};
