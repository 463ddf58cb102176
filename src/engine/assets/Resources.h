// Shipped content by asset path ("DataConfig/Game Global Config", "Atlas/Common"):
// JSON files and pictures under the content folder, then under the folder of pictures
// the build generates; parsed once and cached, as are the objects made from them. A missing file or
// JSON that does not parse (a syntax error, a number too large) is a ContentError that names the file.
#pragma once

#include "engine/assets/PictureCache.h"

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace engine {

class Texture;

class Resources {
public:
    // `generatedRoot` may be empty: then only the content folder is searched.
    explicit Resources(std::filesystem::path root, std::filesystem::path generatedRoot = {});

    const std::filesystem::path& Root() const { return m_root; }
    const std::filesystem::path& GeneratedRoot() const { return m_generatedRoot; }
    bool Exists(std::string_view assetPath) const;
    // The parsed JSON of an asset; stays valid for the engine's life. A missing file stops
    // with a ContentError naming the folders looked in.
    const nlohmann::json& LoadJson(std::string_view assetPath);
    // The picture "<asset path>.png", shared by every caller, read through the decoded
    // pictures kept in the generated folder; null (with a log line) when it is missing or unreadable.
    std::shared_ptr<Texture> LoadTexture(std::string_view assetPath);
    // The file of an asset with this extension (".json", ".png"): the content folder's,
    // else the generated folder's; empty when neither has it.
    std::filesystem::path FileOf(std::string_view assetPath, std::string_view extension) const;
    // The object of type T made from the asset at `assetPath` (an atlas, a font): made by
    // `make` on first use, then shared by every caller for the engine's life.
    template <class T, class Make>
    std::shared_ptr<T> Shared(std::string_view assetPath, Make&& make) {
        auto& made = m_shared[std::type_index(typeid(T))];
        if (const auto it = made.find(assetPath); it != made.end()) {
            return std::static_pointer_cast<T>(it->second);
        }
        std::shared_ptr<T> object = make();
        made.emplace(std::string(assetPath), object);
        return object;
    }
    // Whether an asset path is relative and stays inside the content folders; every file
    // that content names goes through this.
    static bool IsContentPath(std::string_view assetPath);
    // How error messages name an asset: "content/<asset path>.json".
    static std::string DisplayName(std::string_view assetPath);

    // The running engine's content, for game code.
    static Resources& Get();

private:
    // How a missing file's message names the folders looked in.
    std::string SearchedFolders() const;

    std::filesystem::path m_root;
    std::filesystem::path m_generatedRoot;
    PictureCache m_pictures;
    std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> m_cache;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_textures;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> m_shared;
};

} // namespace engine
