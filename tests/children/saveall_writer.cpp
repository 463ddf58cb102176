// A game that saves every frame: boots on the real content with the data folder given,
// then in each frame sets four values of the run, game-flag and version records to the
// frame's number, saves them all and prints the number once the frame has ended. The
// crash test kills it at random.
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RecordData.h"
#include "data/VersionData.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "game/GameBoot.h"
#include "game/TimeManager.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: saveall_writer DATA_DIR\n");
        return 64;
    }
    engine::Log::SetEcho(false);
    engine::EngineSettings settings;
    settings.ContentRoot = TAGALONG_CONTENT_DIR;
    settings.GeneratedRoot = TAGALONG_GENERATED_DIR;
    settings.DataPath = argv[1];
    engine::Engine engine(std::move(settings));
    BootGame(engine);
    while (!TimeManager::Instance()->FirstInitFinish) {
        engine.Step();
    }
    DataManager* data = DataManager::Instance();
    for (int frame = 1; frame < 1'000'000; ++frame) {
        data->GetRecordData()->SetValue(RecordDataType::GlobalCoinNum, frame);
        data->GetRecordData()->SetValue(RecordDataType::GlobalDistance, frame);
        data->GetGameData()->LastShowGiftTime = frame;
        data->GetVersionData()->SetTransPopularityLevel(frame);
        data->SaveAll();
        engine.Step();
        std::printf("%d\n", frame);
        std::fflush(stdout);
    }
    return 0;
}
