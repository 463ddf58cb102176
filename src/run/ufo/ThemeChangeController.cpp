/*
 * Runs the UFO animation as a sequence of bus messages and animator states. A change lifts the UFO
 * off and marks a playing run as ThemeChange; a clip event then announces the new theme, the
 * FinishChangeTheme message brings the UFO down, and the clip event FinishChangeTheme resumes
 * play. The start of a run ends in that same method, and m_startShow tells the two endings apart.
 */
#include "run/ufo/ThemeChangeController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "frame/GlobalIntConst.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/types/ItemType.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"

#include <string>

namespace {

RunStateManager& Run() {
    return RunStateManager::Current();
}

CharacterManager* Queue() {
    MainManager* main = MainManager::Find();
    return main ? main->Character : nullptr;
}

// The method name is taken by value so that the coroutine keeps its own copy across the wait; a
// reference to the caller's temporary would dangle after the first suspend.
engine::Routine CallAfter(ThemeChangeController& self, std::string method, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (const engine::MethodRegistry::Entry* entry = engine::MethodRegistry::Find(self, method)) {
        entry->Invoke(self, engine::MethodArgument{});
    } else {
        engine::Log::Error("ThemeChangeController: no method \"" + method + "\" to call");
    }
}

} // namespace

void ThemeChangeController::Start() {
    m_animator = GetGameObject()->GetComponent<engine::Animator>();
    if (!m_animator) {
        engine::Log::Error("ThemeChangeController: \"" + GetGameObject()->Name() +
                           "\" has no Animator; the UFO does not move");
    }
    m_startShow = true;
    AddEventHandler(MessageType::ShowStartAnimator,
                    EventHandler::Of<&ThemeChangeController::ShowStartAnimator>(this));
    AddEventHandler(MessageType::GameOver, EventHandler::Of<&ThemeChangeController::GameOver>(this));
    AddEventHandler(MessageType::StartChangeTheme,
                    EventHandler::Of<&ThemeChangeController::StartChangeTheme>(this));
    AddEventHandler(MessageType::FinishChangeTheme,
                    EventHandler::Of<&ThemeChangeController::FinshChangeTheme>(this));
}

void ThemeChangeController::ShowStartAnimator() {
    m_startShow = true;
    ShowUfoLandEffect();
    // This names the clip-event method, not the bus handler FinshChangeTheme. It is looked up at
    // run time, so renaming the method would break the call with only an error line.
    InvokeLater("FinishChangeTheme", StartShowFinishDelay);
}

void ThemeChangeController::GameOver() {
    SetState(StateIdle);
}

void ThemeChangeController::StartChangeTheme() {
    RunGameState& game = *Run().Game;
    // Outside Play the run state and the queue stay untouched, yet the message still goes out and
    // the UFO still lifts off.
    if (game.State == RunGameStateType::Play) {
        game.State = RunGameStateType::ThemeChange;
        if (CharacterManager* queue = Queue()) {
            queue->StartChangeTheme();
        }
    }
    NotificationUtil::NoArgsMessage(MessageType::UFOStartChangeTheme);
    SetState(StateLiftOff);
}

void ThemeChangeController::FinshChangeTheme() {
    NotificationUtil::NoArgsMessage(MessageType::UFODown);
    SetState(StateComeDown);
}

void ThemeChangeController::ChangeTheme() {
    NotificationUtil::NoArgsMessage(MessageType::ChangeTheme);
}

void ThemeChangeController::ShowUfoLandEffect() {
    NotificationUtil::NoArgsMessage(MessageType::ShowUfoLandEffect);
}

void ThemeChangeController::FinishChangeTheme() {
    if (m_startShow) {
        // Cleared here so that the next call counts as the end of a theme change.
        m_startShow = false;
        NotificationUtil::NoArgsMessage(MessageType::FinishShowStartAnimator);
    } else {
        RunGameState& game = *Run().Game;
        // Only a change that began in Play and is still under way ends the item, restarts play and
        // adds the buff. The end message below goes out in either case.
        if (game.State == RunGameStateType::ThemeChange) {
            if (CharacterManager* queue = Queue()) {
                queue->FinishChangeTheme();
            }
            Run().Item->FinishUseItem(ItemType::Ufo);
            game.Play();
            NotificationUtil::BuffAdd(BuffType::GlobalGodBuff);
        }
        NotificationUtil::NoArgsMessage(MessageType::UFOEndChangeTheme);
    }
    SetState(StateIdle);
}

void ThemeChangeController::SetState(int state) {
    if (engine::Animator* animator = m_animator.Get()) {
        Util::AnimatorSetInteger(*animator, GlobalIntConst::State, state);
    }
}

void ThemeChangeController::InvokeLater(const char* method, float seconds) {
    StartRoutine(CallAfter(*this, method, seconds));
}
