#include "engine/assets/Resources.h"

#include "engine/Engine.h"
#include "engine/assets/ContentError.h"

#include <fstream>
#include <sstream>

namespace engine {

Resources::Resources(std::filesystem::path root) : m_root(std::move(root)) {}

Resources& Resources::Get() {
    return Engine::Current().GetResources();
}

std::string Resources::DisplayName(std::string_view assetPath) {
    return "content/" + std::string(assetPath) + ".json";
}

// Asset paths are relative and stay inside the content folder.
std::filesystem::path Resources::FileOf(std::string_view assetPath) const {
    const std::filesystem::path relative{std::string(assetPath) + ".json"};
    if (assetPath.empty() || relative.is_absolute()) {
        throw ContentError("asset path '" + std::string(assetPath) + "' is not a content path");
    }
    for (const auto& part : relative) {
        if (part == "..") {
            throw ContentError("asset path '" + std::string(assetPath) + "' leaves the content folder");
        }
    }
    return m_root / relative;
}

bool Resources::Exists(std::string_view assetPath) const {
    std::error_code error;
    return std::filesystem::is_regular_file(FileOf(assetPath), error);
}

const nlohmann::json& Resources::LoadJson(std::string_view assetPath) {
    if (const auto it = m_cache.find(assetPath); it != m_cache.end()) {
        return *it->second;
    }
    const std::filesystem::path file = FileOf(assetPath);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ContentError(DisplayName(assetPath) + ": file is missing");
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = std::make_unique<nlohmann::json>();
    try {
        *parsed = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(DisplayName(assetPath) + ": JSON syntax error at byte " + std::to_string(e.byte) +
                           ": " + e.what());
    }
    const nlohmann::json& result = *parsed;
    m_cache.emplace(std::string(assetPath), std::move(parsed));
    return result;
}

} // namespace engine
