// A run that ends while the test watches: boots the run scene on the data folder given,
// starts the run at the mission preview's button, books 100 run coins, empties the queue
// and then steps on, printing after every frame the frame's number since the queue
// emptied, whether the score screen is up, whether the coins are settled and the balance
// before the run; then it waits for a byte on its input before the next frame, so the
// crash test kills it exactly where it chose in the score sequence.
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/config/GameGlobalConfig.h"
#include "game/GameBoot.h"
#include "game/flow/GameController.h"
#include "game/flow/RunFlow.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"
#include "ui/UiManager.h"

#include <cstdio>
#include <vector>

namespace {

// Looked up, never made: asking a singleton for its instance during start-up would make one.
bool Playing(engine::Engine& engine) {
    const MainManager* main = engine.GetWorld().FindObjectOfType<MainManager>();
    return main && main->Character && !main->Character->QueueList().empty() &&
           RunStateManager::Current().Game->State == RunGameStateType::Play;
}

bool PreviewWaits(engine::Engine& engine) {
    const MainManager* main = engine.GetWorld().FindObjectOfType<MainManager>();
    return main && main->Character && !main->Character->QueueList().empty() &&
           RunStateManager::Current().Game->State == RunGameStateType::Prepare;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: run_end_writer DATA_DIR\n");
        return 64;
    }
    engine::Log::SetEcho(false);
    engine::EngineSettings settings;
    settings.ContentRoot = TAGALONG_CONTENT_DIR;
    settings.GeneratedRoot = TAGALONG_GENERATED_DIR;
    settings.DataPath = argv[1];
    engine::Engine engine(std::move(settings));
    BootGame(engine, SceneType::RunScene);
    for (int i = 0; i < 2000 && !Playing(engine); ++i) {
        engine.Step();
        if (PreviewWaits(engine)) {
            NotificationUtil::ButtonClick("BackGameButton");
        }
    }
    if (!Playing(engine)) {
        std::fprintf(stderr, "the run never played\n");
        return 1;
    }
    GameGlobalConfig::Instance()->GlobalGode = true;
    RecordData& records = *DataManager::Instance()->GetRecordData();
    const int balance = records.GlobalCoinNum();
    RunStateManager::Current().Record->AddCoin(100);
    records.SetValue(RecordDataType::CurRunTime, 0);
    const std::vector<int> members = MainManager::Instance()->Character->QueueList();
    for (const int id : members) {
        NotificationUtil::CharacterQueueMinus(id, CharacterQueueMinusType::CharacterDead);
    }
    const GameController* flow = engine.GetWorld().FindObjectOfType<GameController>();
    for (int frame = 1; frame < 100'000; ++frame) {
        engine.Step();
        std::printf("%d %d %d %d\n", frame, RunFlow::IsShown(UiLayerType::ScoreLayer) ? 1 : 0,
                    flow->HasSettled() ? 1 : 0, balance);
        std::fflush(stdout);
        if (std::fgetc(stdin) == EOF) {
            return 0;
        }
    }
    return 0;
}
