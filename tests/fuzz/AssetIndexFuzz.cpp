// The asset index: the input is [form][asset path]\n[index file]. With an even form byte
// the rest is the index file as stored; with an odd one it is the index's plain text,
// which is enciphered as the packager stores it, so that the fuzzer reaches the JSON.
// The index is read afresh from a content folder of the target's own and the path looked up
// as the game looks up a bundle name. The look-up documents no failure: anything it throws
// is a finding.
#include "FuzzSupport.h"
#include "engine/core/Guard.h"
#include "game/GameBoot.h"
#include "services/AssetBundleManager.h"
#include "services/DataStoreProcessor.h"

namespace {

// The game over a content folder that holds only the index the input writes.
engine::Engine& IndexEngine() {
    static engine::Engine* const engine = [] {
        fuzz::QuietLog();
        engine::Guard::SetFatal(true);
        std::filesystem::create_directories(fuzz::Scratch() / "content");
        auto* made = new engine::Engine(fuzz::EngineOn(fuzz::Scratch() / "content"));
        AttachGame(*made);
        return made;
    }();
    return *engine;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::OneInput run;
    IndexEngine();
    if (size == 0) {
        return 0;
    }
    const bool plain = data[0] % 2 == 1;
    const std::string_view rest = fuzz::Text(data + 1, size - 1);
    const std::size_t end = rest.find('\n');
    const std::string_view assetPath = rest.substr(0, end);
    const std::string_view index = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    fuzz::WriteScratch("content/" + AssetBundleManager::GetMd5("AssetMap") + ".txt",
                       plain ? DataStoreProcessor::EncryptData(index) : std::string(index));
    AssetBundleManager::SetAssetBundlesPath(fuzz::Scratch() / "bundles");
    AssetBundleManager::GetBundleNameFromAssetPath(assetPath);
    return 0;
}
