// Shipped content by asset path ("DataConfig/Game Global Config", "Scenes/EduScene"):
// JSON files under the content folder, parsed once and cached. A missing file or a
// JSON syntax error is a ContentError that names the file.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& Root() const { return m_root; }
    bool Exists(std::string_view assetPath) const;
    // The parsed JSON of an asset; stays valid for the engine's life.
    const nlohmann::json& LoadJson(std::string_view assetPath);
    // How error messages name an asset: "content/<asset path>.json".
    static std::string DisplayName(std::string_view assetPath);

    // The running engine's content.
    static Resources& Get();

private:
    std::filesystem::path FileOf(std::string_view assetPath) const;

    std::filesystem::path m_root;
    std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> m_cache;
};

} // namespace engine
