// Costs of the player's data: SaveAll of a full profile (every record written, then the
// frame's commit) and loading all nine records from the store at start-up.
#include "GameSettings.h"
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"
#include "frame/ClassFactory.h"
#include "game/GameBoot.h"
#include "game/TimeManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// The engine is held by pointer so that the constructor can quiet the log before making it and the
// destructor can end it before the folder goes.
struct BootedGame {
    std::filesystem::path Data = std::filesystem::temp_directory_path() / "tagalong-data-bench";
    std::unique_ptr<engine::Engine> Engine;

    BootedGame() {
        engine::Log::SetEcho(false);
        Engine = std::make_unique<engine::Engine>(GameSettings(Data));
        BootGame(*Engine);
        // Start-up spreads over frames, so the engine is stepped until the flag is set. BootGame
        // comes first because the loop reads the manager at once.
        while (!TimeManager::Instance()->FirstInitFinish) {
            Engine->Step();
        }
    }
    ~BootedGame() {
        // Members are destroyed only after this body, so without the reset the folder would be
        // deleted under a live engine.
        Engine.reset();
        std::filesystem::remove_all(Data);
    }
};

// Every list and counter of the run records changes, as at the end of a long run.
void SaveAllOfAFullProfile(benchmark::State& state) {
    BootedGame game;
    DataManager* data = DataManager::Instance();
    int round = 0;
    for (auto _ : state) {
        ++round;
        RecordData* records = data->GetRecordData();
        for (int slot = 1; slot < RecordData::SlotCount; ++slot) {
            const auto type = static_cast<RecordDataType>(slot);
            if (records->GetDataElement(type)->ValueType == RecordDataValueType::IntArrayValue) {
                // An array record takes an index too, here always 0. The amount cycles through 1
                // to 7 and is never 0: round 6 gives 7, round 7 gives 1.
                records->AddValue(type, 0, round % 7 + 1);
            } else {
                records->AddValue(type, round % 7 + 1);
            }
        }
        data->SaveAll();
        // No Step runs in this loop, so the store's end of frame is called by hand to bring the
        // commit into each sample.
        game.Engine->Prefs().EndFrame();
    }
}
BENCHMARK(SaveAllOfAFullProfile)->Unit(benchmark::kMicrosecond);

void LoadAllRecords(benchmark::State& state) {
    BootedGame game;
    DataManager::Instance()->SaveAll();
    game.Engine->Prefs().EndFrame();
    constexpr int Records = 9;
    // Paths and types share one index, so entry i of both must mean the same record: entry 3 pairs
    // the Record config with RecordData.
    const char* paths[Records] = {"DataConfig/Setting Data Config",   "DataConfig/Theme Data Config",
                                  "DataConfig/Character Data Config", "DataConfig/Record Data Config",
                                  "DataConfig/Party Data Config",     "DataConfig/Popularity Data Config",
                                  "DataConfig/Game Data Config",      "DataConfig/Mission Data Config",
                                  "DataConfig/Version Data Config"};
    const DataType types[Records] = {DataType::SettingData, DataType::ThemeData,   DataType::CharacterData,
                                     DataType::RecordData,  DataType::PartyData,   DataType::PopularityData,
                                     DataType::GameData,    DataType::MissionData, DataType::VersionData};
    DataConfigAsset configs[Records];
    for (int i = 0; i < Records; ++i) {
        configs[i].Path = paths[i];
        // The JSON is fetched outside the timed loop, which leaves only the making of the records
        // in a sample. Just its address is kept, so the document has to stay in place until the
        // loop ends.
        configs[i].Json = &engine::Resources::Get().LoadJson(paths[i]);
    }
    for (auto _ : state) {
        for (int i = 0; i < Records; ++i) {
            benchmark::DoNotOptimize(ClassFactory::CreateData(types[i], &configs[i]));
        }
    }
}
BENCHMARK(LoadAllRecords)->Unit(benchmark::kMicrosecond);

} // namespace
