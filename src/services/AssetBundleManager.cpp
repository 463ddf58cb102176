/*
 * Loads enciphered JSON bundles on request and hands out single assets from those already loaded.
 * All state sits in one BundleTable of the current game context: the loaded bundles, the asset
 * index and the bundle folder. LoadBundle fills the table across a frame, and GetBundle,
 * UnloadBundle and LoadAsset work only on what is there. LoadAsset never starts a load: it finds
 * the bundle's name through the index and gives null until a LoadBundle for that name has
 * finished. The index is read on the first lookup that needs it and then kept until
 * SetAssetBundlesPath drops it.
 */
#include "services/AssetBundleManager.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"
#include "frame/context/GameContext.h"
#include "services/DataStoreProcessor.h"

#include <fstream>
#include <stdexcept>

namespace {

// An existing but empty file gives an empty buffer, not nullopt, which is why LoadBundle tests for
// both.
std::optional<Bytes> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The index as stored: an enciphered JSON object of asset paths and bundle names. A damaged
// one reads as an empty index, with one line naming the file.
nlohmann::json ReadAssetMap(const Bytes& stored, const std::filesystem::path& file) {
    try {
        // The index is Base64 text around the cipher, so it goes through DecryptData, while a
        // bundle file is raw cipher bytes and goes straight to GlobalDataHelper::Decrypt.
        nlohmann::json map =
            nlohmann::json::parse(DataStoreProcessor::DecryptData(std::string(stored.begin(), stored.end())));
        if (!map.is_object()) {
            throw std::runtime_error("it is not a JSON object");
        }
        // Checking every value here lets GetBundleNameFromAssetPath call get<std::string>() later
        // without meeting another type.
        for (const auto& [assetPath, bundleName] : map.items()) {
            if (!bundleName.is_string()) {
                throw std::runtime_error("the bundle of '" + assetPath + "' is not a name");
            }
        }
        return map;
    } catch (const std::exception& e) {
        engine::Log::Warning("the asset index " + file.string() + " is damaged: " + e.what());
        return nlohmann::json::object();
    }
}

} // namespace

AssetBundleManager::BundleTable& AssetBundleManager::Table() {
    return GameContext::Current().Get<BundleTable>();
}

const std::filesystem::path& AssetBundleManager::kAssetBundlesPath() {
    // An empty path means "not chosen yet", so setting an empty path brings the default folder
    // back on the next call.
    if (Table().m_bundlesPath.empty()) {
        Table().m_bundlesPath = GameContext::Current().Engine().GetResources().Root() / "StreamingAssets";
    }
    return Table().m_bundlesPath;
}

void AssetBundleManager::SetAssetBundlesPath(std::filesystem::path path) {
    Table().m_bundlesPath = std::move(path);
    Table().loadedBundles.clear();
    Table().assetMapJsonData.reset();
}

std::string AssetBundleManager::GetMd5(std::string_view text) {
    return GlobalDataHelper::Md5(text);
}

engine::Routine AssetBundleManager::LoadBundle(std::string bundleName, LoadCallback callback) {
    // A hit calls back without waiting a frame, so the callback must be ready to run as soon as
    // the routine does.
    if (std::shared_ptr<const AssetBundle> loaded = GetBundle(bundleName)) {
        callback(loaded, {});
        co_return;
    }
    const std::filesystem::path file = kAssetBundlesPath() / (GetMd5(bundleName) + ".qvk");
    engine::Log::Info("LoadBundle url : file://" + file.string());
    co_await engine::WaitForNextFrame{};
    const std::optional<Bytes> bytes = ReadFile(file);
    if (!bytes || bytes->empty()) {
        callback(nullptr, "cannot read " + file.string());
        co_return;
    }
    auto bundle = std::make_shared<AssetBundle>(AssetBundle{bundleName, {}});
    try {
        const Bytes plain = GlobalDataHelper::Decrypt(*bytes);
        // The shape of the JSON is not checked here. If it is not an object, find() in LoadAsset
        // matches nothing and the asset comes back null.
        bundle->Assets = nlohmann::json::parse(plain.begin(), plain.end());
    } catch (const std::exception&) {
        callback(nullptr, "create assetbundle error:" + bundleName);
        co_return;
    }
    // Two loads of one name can overlap during the wait above. emplace keeps the bundle that got
    // in first, and passing on it->second gives both callers that same one.
    const auto [it, inserted] = Table().loadedBundles.emplace(bundleName, std::move(bundle));
    callback(it->second, {});
}

std::shared_ptr<const AssetBundle> AssetBundleManager::GetBundle(std::string_view bundleName) {
    const auto it = Table().loadedBundles.find(bundleName);
    return it == Table().loadedBundles.end() ? nullptr : it->second;
}

void AssetBundleManager::UnloadBundle(std::string_view bundleName) {
    if (const auto it = Table().loadedBundles.find(bundleName); it != Table().loadedBundles.end()) {
        Table().loadedBundles.erase(it);
    }
}

std::optional<std::string> AssetBundleManager::GetBundleNameFromAssetPath(std::string_view assetPath) {
    if (!Table().assetMapJsonData) {
        // The index ships with the game's content, not beside the bundles it names.
        const std::string name = GetMd5("AssetMap");
        const std::filesystem::path file = engine::Resources::Get().FileOf(name, ".txt");
        const std::optional<Bytes> stored = file.empty() ? std::nullopt : ReadFile(file);
        // A missing index is not remembered, so each lookup tries the file again and logs again. A
        // damaged one is stored as an empty object and is not read a second time.
        if (!stored) {
            engine::Log::Warning("the asset index content/" + name + ".txt is missing");
            return std::nullopt;
        }
        Table().assetMapJsonData = ReadAssetMap(*stored, file);
    }
    const auto it = Table().assetMapJsonData->find(assetPath);
    if (it == Table().assetMapJsonData->end()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::shared_ptr<const nlohmann::json> AssetBundleManager::LoadAsset(std::string_view assetPath) {
    const std::optional<std::string> bundleName = GetBundleNameFromAssetPath(assetPath);
    std::shared_ptr<const AssetBundle> bundle = bundleName ? GetBundle(*bundleName) : nullptr;
    if (!bundle) {
        return nullptr;
    }
    // Only the stem counts: "ui/icons/coin.png" looks up "coin", so two paths with the same stem
    // in one bundle reach the same asset.
    const std::string name = std::filesystem::path(assetPath).stem().string();
    const auto it = bundle->Assets.find(name);
    if (it == bundle->Assets.end()) {
        return nullptr;
    }
    // The asset shares its bundle's life.
    return std::shared_ptr<const nlohmann::json>(std::move(bundle), &*it);
}
