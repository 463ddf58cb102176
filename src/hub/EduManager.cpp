#include "hub/EduManager.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/GameContext.h"
#include "frame/context/EduStateManager.h"

void EduManager::SetLoadingHooks(LoadingHooks hooks) {
    GameContext::Current().Get<LoadingHooks>() = hooks;
}

EduManager::EduManager() {
    RegisterRoutine("AsynLoading", [this] { return AsynLoading(); });
}

void EduManager::Start() {
    NeedUpdate = false;
    AddEventHandler(MessageType::EduGameStartLoading, EventHandler::Of<&EduManager::StartLoadding>(this));
    const LoadingHooks& hooks = GameContext::Current().Get<LoadingHooks>();
    const bool splashOver = hooks.SplashFinished && hooks.SplashFinished();
    if (!GameContext::Current().Get<EduStateManager>().IsGameFirstIn || splashOver) {
        StartLoadding();
    }
}

void EduManager::StartLoadding() {
    engine::Log::Info("StartLoadding");
    if (NeedUpdate || m_loading) {
        return;
    }
    m_loading = true;
    StartRoutine("AsynLoading");
}

// One step per frame: the check of the tutorial, then the end.
engine::Routine EduManager::AsynLoading() {
    const bool tutorialFinished = DataManager::Instance()->GetGameData()->HasFinishTutorial;
    co_await engine::WaitForEndOfFrame{};
    if (const auto finish = GameContext::Current().Get<LoadingHooks>().FinishLoading) {
        finish();
    }
    NeedUpdate = true;
    m_loading = false;
    NotificationUtil::NoArgsMessage(tutorialFinished ? MessageType::EduGamePlay
                                                     : MessageType::EduGameTutorial);
}
