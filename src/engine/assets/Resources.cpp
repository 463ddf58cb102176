#include "engine/assets/Resources.h"

#include "engine/Engine.h"
#include "engine/assets/ContentError.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Asset paths are relative and stay inside the content folders.
std::filesystem::path RelativeFile(std::string_view assetPath, std::string_view extension) {
    const std::filesystem::path relative{std::string(assetPath) + std::string(extension)};
    if (assetPath.empty() || relative.is_absolute()) {
        throw ContentError("asset path '" + std::string(assetPath) + "' is not a content path");
    }
    for (const auto& part : relative) {
        if (part == "..") {
            throw ContentError("asset path '" + std::string(assetPath) + "' leaves the content folder");
        }
    }
    return relative;
}

} // namespace

Resources::Resources(std::filesystem::path root, std::filesystem::path generatedRoot)
    : m_root(std::move(root)), m_generatedRoot(std::move(generatedRoot)) {}

Resources& Resources::Get() {
    return Engine::Current().GetResources();
}

std::string Resources::DisplayName(std::string_view assetPath) {
    return "content/" + std::string(assetPath) + ".json";
}

std::filesystem::path Resources::FileOf(std::string_view assetPath, std::string_view extension) const {
    const std::filesystem::path relative = RelativeFile(assetPath, extension);
    std::error_code error;
    for (const std::filesystem::path* root : {&m_root, &m_generatedRoot}) {
        if (!root->empty() && std::filesystem::is_regular_file(*root / relative, error)) {
            return *root / relative;
        }
    }
    return {};
}

bool Resources::Exists(std::string_view assetPath) const {
    return !FileOf(assetPath, ".json").empty();
}

const nlohmann::json& Resources::LoadJson(std::string_view assetPath) {
    if (const auto it = m_cache.find(assetPath); it != m_cache.end()) {
        return *it->second;
    }
    const std::filesystem::path file = FileOf(assetPath, ".json");
    std::ifstream in(file, std::ios::binary);
    if (file.empty() || !in) {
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

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view assetPath) {
    if (const auto it = m_textures.find(assetPath); it != m_textures.end()) {
        return it->second;
    }
    const std::filesystem::path file = FileOf(assetPath, ".png");
    if (file.empty()) {
        Log::Error("picture '" + std::string(assetPath) + ".png' is missing");
        return nullptr;
    }
    std::shared_ptr<Texture> texture = Texture::Load(file);
    if (texture) {
        m_textures.emplace(std::string(assetPath), texture);
    }
    return texture;
}

} // namespace engine
