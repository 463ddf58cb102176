#include "frame/dev/DebugManager.h"

#include "engine/Engine.h"
#include "engine/platform/Application.h"

#include <fstream>

void DebugManager::AddLog(std::string_view value, std::string_view id) {
    if (!engine::Application::IsDevelopmentBuild()) {
        return;
    }
    m_cacheList.push_back("(" + std::string(id) + ")" + std::string(value));
}

void DebugManager::Log() {
    if (!engine::Application::IsDevelopmentBuild()) {
        return;
    }
    std::ofstream out(engine::Engine::Current().DataPath() / "Debug.txt", std::ios::trunc);
    for (const std::string& line : m_cacheList) {
        out << line << '\n';
    }
}
