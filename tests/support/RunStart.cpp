#include "support/RunStart.h"

#include "frame/bus/NotificationUtil.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"
#include "ui/UiManager.h"

namespace {

bool Playing() {
    MainManager* main = MainManager::Instance();
    return main && main->Character && !main->Character->QueueList().empty() &&
           RunStateManager::Current().Game->State == RunGameStateType::Play;
}

bool PreviewWaits() {
    return UiManager::Instance()->IsInit() &&
           RunStateManager::Current().Game->State == RunGameStateType::Prepare &&
           UiManager::Instance()->GetLayer(UiLayerType::StartShowMissionLayer)->IsShow();
}

} // namespace

bool StepToPlay(engine::Engine& engine, int maxFrames) {
    for (int i = 0; i < maxFrames && !Playing(); ++i) {
        engine.Step();
        if (PreviewWaits()) {
            NotificationUtil::ButtonClick("BackGameButton");
        }
    }
    return Playing();
}

void StepPlaying(engine::Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) {
        engine.Step();
        if (RunStateManager::Current().Game->State == RunGameStateType::Pause &&
            UiManager::Instance()->GetLayer(UiLayerType::SharePauseLayer)->IsShow()) {
            NotificationUtil::ButtonClick("SharePauseClosedButton");
        }
    }
}
