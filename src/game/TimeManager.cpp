/*
 * Spreads the first initialisation of the game's managers over many frames with one coroutine, so
 * that frames go on between the steps. The constructor registers the routine under a name and
 * Start launches it by that name. Operations that return a bool are polled once a frame until they
 * return true; the others run once and count as done when they return. FirstInitFinish is the
 * result other code can read.
 */
#include "game/TimeManager.h"

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "frame/context/GameContext.h"
#include "game/SceneManager.h"
#include "game/StateManager.h"
#include "pools/TextureCache.h"
#include "services/AudioManager.h"
#include "services/LocalizationManager.h"
#include "services/VarnokSDKService.h"
#include "ui/UiManager.h"

#include <string>

namespace {

void LogStep(int step, const char* action) {
    engine::Log::Info("start-up step " + std::to_string(step) + " (frame " +
                      std::to_string(engine::Time::Frame()) + "): " + action);
}

} // namespace

TimeManager::TimeManager() {
    // The name must stay the same as the one Start passes to StartRoutine, because the string is
    // what links the two.
    RegisterRoutine("DelayStartGame", [this] { return DelayStartGame(); });
}

void TimeManager::Start() {
    GameContext::Current().Engine().Device().SetKeepScreenOn(true);
    if (!FirstInitFinish) {
        StartRoutine("DelayStartGame");
    }
}

// One step per frame, each ending with a wait for the end of the frame; a repeated
// step calls its operation once per frame until it reports done.
engine::Routine TimeManager::DelayStartGame() {
    LogStep(0, "LocalizationManager.FirstInit");
    LocalizationManager::Instance()->FirstInit();
    co_await engine::WaitForEndOfFrame{};

    LogStep(1, "empty frame");
    co_await engine::WaitForEndOfFrame{};

    LogStep(2, "TextureCache.FirstInit");
    // If FirstInit returns false twice and then true, the loop waits twice and the line after it
    // once more, so step 3 begins three waits after step 2.
    while (!TextureCache::Instance()->FirstInit()) {
        co_await engine::WaitForEndOfFrame{};
    }
    co_await engine::WaitForEndOfFrame{};

    LogStep(3, "DataManager.FirstInitStart");
    DataManager::Instance()->FirstInitStart();
    co_await engine::WaitForEndOfFrame{};

    LogStep(4, "DataManager.FirstInitData");
    while (!DataManager::Instance()->FirstInitData()) {
        co_await engine::WaitForEndOfFrame{};
    }
    co_await engine::WaitForEndOfFrame{};

    LogStep(5, "DataManager.FirstInitEnd");
    DataManager::Instance()->FirstInitEnd();
    co_await engine::WaitForEndOfFrame{};

    LogStep(6, "AudioManager.FirstInit");
    AudioManager::Instance()->FirstInit();
    co_await engine::WaitForEndOfFrame{};

    LogStep(7, "StateManager.FirstInit");
    StateManager::Instance()->FirstInit();
    co_await engine::WaitForEndOfFrame{};

    LogStep(8, "empty frame");
    co_await engine::WaitForEndOfFrame{};

    LogStep(9, "UiManager.FirstInitStart");
    UiManager::Instance()->FirstInitStart();
    co_await engine::WaitForEndOfFrame{};

    LogStep(10, "UiManager.FirstInitUi");
    while (!UiManager::Instance()->FirstInitUi()) {
        co_await engine::WaitForEndOfFrame{};
    }
    co_await engine::WaitForEndOfFrame{};

    LogStep(11, "UiManager.FirstInitEnd");
    UiManager::Instance()->FirstInitEnd();
    co_await engine::WaitForEndOfFrame{};

    LogStep(12, "SceneManager.FirstInit");
    SceneManager::Instance()->FirstInit();
    VarnokSDKService::Init();
    // Set as the last statement, so a reader that sees true knows the calls above have been made;
    // from then on Start no longer launches the routine.
    FirstInitFinish = true;
}
