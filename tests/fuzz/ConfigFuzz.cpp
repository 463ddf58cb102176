// Configuration assets: the input is "DataConfig/Fuzz.json", read as the configuration of
// every record (made as the data manager makes them at start-up, beside the shipped ones),
// as the global configuration and as the balance. A content error is the loaders'
// answer; anything else is a finding.
#include "FuzzSupport.h"
#include "data/Data.h"
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "frame/ClassFactory.h"
#include "frame/config/GameGlobalConfig.h"

#include <functional>

namespace {

constexpr const char* AssetPath = "DataConfig/Fuzz";

void Loads(const std::function<void()>& load) {
    try {
        load();
    } catch (const engine::ContentError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::OneInput run;
    [[maybe_unused]] static DataManager& started = fuzz::StartDataManager();
    fuzz::WriteScratch("content/DataConfig/Fuzz.json", fuzz::Text(data, size));
    engine::Resources input(fuzz::Scratch() / "content");
    const nlohmann::json* json = nullptr;
    Loads([&] { json = &input.LoadJson(AssetPath); });
    if (!json) {
        return 0;
    }
    const DataConfigAsset asset{AssetPath, json};
    for (int slot = 0; slot < DataManager::SlotCount; ++slot) {
        if (slot != 8) {
            Loads([&] { ClassFactory::CreateData(static_cast<DataType>(slot), &asset); });
        }
    }
    Loads([&] { GameGlobalConfig().Load(asset.Reader()); });
    Loads([&] { DataBalance().Load(asset.Reader()); });
    fuzz::GameEngine().Prefs().EndFrame();
    return 0;
}
