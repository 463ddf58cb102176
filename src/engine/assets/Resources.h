// Shipped content by asset path ("DataConfig/Game Global Config", "Atlas/Common"):
// JSON files and pictures under the content folder, then under the folder of pictures
// the build generates; parsed once and cached. A missing file or a JSON syntax error
// is a ContentError that names the file.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class Texture;

class Resources {
public:
    // `generatedRoot` may be empty: then only the content folder is searched.
    explicit Resources(std::filesystem::path root, std::filesystem::path generatedRoot = {});

    const std::filesystem::path& Root() const { return m_root; }
    const std::filesystem::path& GeneratedRoot() const { return m_generatedRoot; }
    bool Exists(std::string_view assetPath) const;
    // The parsed JSON of an asset; stays valid for the engine's life.
    const nlohmann::json& LoadJson(std::string_view assetPath);
    // The picture "<asset path>.png", shared by every caller; null (with a log line) when
    // it is missing or unreadable.
    std::shared_ptr<Texture> LoadTexture(std::string_view assetPath);
    // The file of an asset with this extension (".json", ".png"): the content folder's,
    // else the generated folder's; empty when neither has it.
    std::filesystem::path FileOf(std::string_view assetPath, std::string_view extension) const;
    // How error messages name an asset: "content/<asset path>.json".
    static std::string DisplayName(std::string_view assetPath);

    // The running engine's content.
    static Resources& Get();

private:
    std::filesystem::path m_root;
    std::filesystem::path m_generatedRoot;
    std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> m_cache;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_textures;
};

} // namespace engine
