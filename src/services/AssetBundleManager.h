// Asset bundles in the packaged streaming-assets folder: each a file named by the MD5 of
// its name plus ".qvk" holding, enciphered with the storage cipher, a JSON object of
// named assets; an enciphered index (the text file named by the MD5 of "AssetMap") maps
// asset paths to bundle names. Nothing in the game flow loads bundles today.
#pragma once

#include "engine/routine/Routine.h"

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

struct AssetBundle {
    std::string Name;
    nlohmann::json Assets;
};

class AssetBundleManager {
public:
    // Called exactly once per load: the bundle, or null and the error text.
    using LoadCallback = std::function<void(const AssetBundle* bundle, const std::string& error)>;

    // A stepped routine: start it on a behaviour. A loaded bundle calls back at once.
    static engine::Routine LoadBundle(std::string bundleName, LoadCallback callback);
    static const AssetBundle* GetBundle(std::string_view bundleName);
    // Forgets a loaded bundle and the assets taken from it.
    static void UnloadBundle(std::string_view bundleName);
    // The asset named by the path's file name without extension, from its loaded bundle.
    static const nlohmann::json* LoadAsset(std::string_view assetPath);
    static std::optional<std::string> GetBundleNameFromAssetPath(std::string_view assetPath);
    static std::string GetMd5(std::string_view text);

    static const std::filesystem::path& kAssetBundlesPath();
    static void SetAssetBundlesPath(std::filesystem::path path);

private:
    // What the running game has loaded.
    struct BundleTable {
        std::map<std::string, AssetBundle, std::less<>> loadedBundles;
        std::optional<nlohmann::json> assetMapJsonData;
        std::filesystem::path m_bundlesPath;
    };
    static BundleTable& Table();
};
