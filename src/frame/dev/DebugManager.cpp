/*
 * Gathers log lines in an object held by the current GameContext, so each game starts with an
 * empty log. In a development build both calls therefore need a running game.
 */
#include "frame/dev/DebugManager.h"

#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "frame/context/GameContext.h"

#include <fstream>
#include <string>
#include <utility>

std::vector<std::string>& DebugManager::m_cacheList() {
    return GameContext::Current().Get<CacheList>().Lines;
}

void DebugManager::AddLog(std::string_view value, std::string_view id) {
    if (!engine::Application::IsDevelopmentBuild()) {
        return;
    }
    std::string line;
    // The 2 is for the brackets.
    line.reserve(id.size() + value.size() + 2);
    line.append("(").append(id).append(")").append(value);
    m_cacheList().push_back(std::move(line));
}

void DebugManager::Log() {
    if (!engine::Application::IsDevelopmentBuild()) {
        return;
    }
    // Truncating loses nothing from this game, since the list still holds its earlier lines.
    std::ofstream out(GameContext::Current().Engine().DataPath() / "Debug.txt", std::ios::trunc);
    for (const std::string& line : m_cacheList()) {
        out << line << '\n';
    }
}
