// Asset bundles in the packaged streaming-assets folder: each a file named by the MD5 of
// its name plus ".qvk" holding, enciphered with the storage cipher, a JSON object of
// named assets; an enciphered index shipped with the content (the text asset named by the
// MD5 of "AssetMap") maps asset paths to bundle names. Nothing in the game flow loads
// bundles today.
#pragma once

#include "engine/routine/Routine.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

struct AssetBundle {
    std::string Name;
    nlohmann::json Assets;
};

// A bundle and the assets taken from it stay readable for as long as someone holds them:
// unloading a bundle or moving the bundles' folder only makes the table forget it.
class AssetBundleManager {
public:
    // Called exactly once per load: the bundle, or null and the error text.
    using LoadCallback =
        std::function<void(std::shared_ptr<const AssetBundle> bundle, const std::string& error)>;

    // A stepped routine: start it on a behaviour. A loaded bundle calls back at once.
    static engine::Routine LoadBundle(std::string bundleName, LoadCallback callback);
    static std::shared_ptr<const AssetBundle> GetBundle(std::string_view bundleName);
    // Forgets a loaded bundle: its assets no longer load, while those already taken stay.
    static void UnloadBundle(std::string_view bundleName);
    // The asset named by the path's file name without extension, from its loaded bundle.
    static std::shared_ptr<const nlohmann::json> LoadAsset(std::string_view assetPath);
    // The bundle the index names for the asset; a missing or damaged index names none.
    static std::optional<std::string> GetBundleNameFromAssetPath(std::string_view assetPath);
    static std::string GetMd5(std::string_view text);

    static const std::filesystem::path& kAssetBundlesPath();
    // Reads bundles from `path` from now on, forgetting the bundles and the index already read.
    static void SetAssetBundlesPath(std::filesystem::path path);

private:
    // What the running game has loaded.
    struct BundleTable {
        std::map<std::string, std::shared_ptr<const AssetBundle>, std::less<>> loadedBundles;
        std::optional<nlohmann::json> assetMapJsonData;
        std::filesystem::path m_bundlesPath;
    };
    static BundleTable& Table();
};
