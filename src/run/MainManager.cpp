#include "run/MainManager.h"

#include "engine/physics/Physics.h"
#include "frame/ClassFactory.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/GameContext.h"
#include "pools/PoolManager.h"
#include "run/RunLayers.h"
#include "run/state/RunStateManager.h"

namespace {

struct RefsHooks {
    MainManager::RefsHook Run = nullptr;
    MainManager::RefsHook Course = nullptr;
};

} // namespace

void MainManager::SetRunRefs(RefsHook hook) {
    GameContext::Current().Get<RefsHooks>().Run = hook;
}

void MainManager::SetCourseRefs(RefsHook hook) {
    GameContext::Current().Get<RefsHooks>().Course = hook;
}

MainManager::ThemeChangeSteps& MainManager::ThemeChangeTable() {
    return GameContext::Current().Get<ThemeChangeSteps>();
}

MainManager::MainManager() {
    RegisterRoutine("AsynLoadding", [this] { return AsynLoadding(); });
    RegisterRoutine("AsynChangeTheme", [this] { return AsynChangeTheme(); });
}

void MainManager::Start() {
    NeedUpdate = false;
    m_managerArray = {};
    Loadding();
}

void MainManager::Loadding() {
    StartRoutine("AsynLoadding");
}

void MainManager::InitManagerRef() {
    const RefsHooks& hooks = GameContext::Current().Get<RefsHooks>();
    for (const RefsHook hook : {hooks.Run, hooks.Course}) {
        if (hook) {
            hook(*this);
        }
    }
}

// The order of the table is the order of the tick: theme, character, AI, effects, level,
// camera, microphone, input.
void MainManager::Update() {
    if (NeedUpdate) {
        ForEachManager(&BaseManager::Update);
    }
}

// Every manager drops its run first, so none works between the two passes.
void MainManager::Reset() {
    ForEachManager(&BaseManager::Reset);
    ForEachManager(&BaseManager::Init);
}

void MainManager::DestoryManagers() {
    ForEachManager(&BaseManager::Destory);
}

void MainManager::ChangeTheme() {
    StartRoutine("AsynChangeTheme");
}

void MainManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && NeedUpdate && RunStateManager::Current().Game->State == RunGameStateType::Play) {
        NotificationUtil::NoArgsMessage(MessageType::GamePause);
    }
}

void MainManager::ForEachManager(void (BaseManager::*step)()) {
    for (const std::unique_ptr<BaseManager>& manager : m_managerArray) {
        if (manager) {
            (manager.get()->*step)();
        }
    }
}

// One step per frame, each ending at the end of its frame, so that the loading screen
// keeps moving: the pools one by one, then each manager made, the references, each Awake,
// each Init, one idle frame and the collection frame before play.
engine::Routine MainManager::AsynLoadding() {
    RunLayers::Apply(engine::Physics::Get());
    while (!PoolManager::Instance()->AddNextPrefabPool()) {
        co_await engine::WaitForEndOfFrame{};
    }
    for (std::size_t type = 0; type < ManagerCount; ++type) {
        m_managerArray[type] = ClassFactory::CreateBaseManager(static_cast<BaseManagerType>(type));
        co_await engine::WaitForEndOfFrame{};
    }
    InitManagerRef();
    co_await engine::WaitForEndOfFrame{};
    for (const std::unique_ptr<BaseManager>& manager : m_managerArray) {
        if (manager) {
            manager->Awake();
        }
        co_await engine::WaitForEndOfFrame{};
    }
    for (const std::unique_ptr<BaseManager>& manager : m_managerArray) {
        if (manager) {
            manager->Init();
        }
        co_await engine::WaitForEndOfFrame{};
    }
    co_await engine::WaitForEndOfFrame{};
    // The collection frame: the engine frees objects as they go, so there is nothing to
    // collect; the frame is kept so that play starts where it always has.
    co_await engine::WaitForEndOfFrame{};
    NeedUpdate = true;
    NotificationUtil::NoArgsMessage(MessageType::GamePlay);
}

// A frame's wait before and after the queue restyles; the theme elements restyle one per
// frame; the camera follows in the frame the last element is done.
engine::Routine MainManager::AsynChangeTheme() {
    const ThemeChangeSteps steps = ThemeChangeTable();
    co_await engine::WaitForEndOfFrame{};
    if (steps.CharacterUpdateTheme) {
        steps.CharacterUpdateTheme(*this);
    }
    co_await engine::WaitForEndOfFrame{};
    if (steps.StartChangeTheme) {
        steps.StartChangeTheme(*this);
    }
    while (steps.UpdateTheme && steps.UpdateTheme(*this)) {
        co_await engine::WaitForEndOfFrame{};
    }
    if (steps.CameraUpdateTheme) {
        steps.CameraUpdateTheme(*this);
    }
    co_await engine::WaitForEndOfFrame{};
    NotificationUtil::NoArgsMessage(MessageType::FinishChangeTheme);
}
