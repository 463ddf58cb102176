/*
 * Ties enum values and content names to the run's concrete classes, so that code holding only a
 * number or a string can reach the right one. RegisterRunClasses fills three factory tables, then
 * hands the main manager and the character manager plain functions to call back, then registers
 * scene components, animator behaviours and clip methods. The callbacks keep the links between
 * managers in this one place: each looks its target up when it is called, not when it is
 * registered.
 */
#include "run/RunClasses.h"

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MethodRegistry.h"
#include "frame/ClassFactory.h"
#include "run/MainManager.h"
#include "run/MicrophoneManager.h"
#include "run/buff/CharacterAnimatorControlBuff.h"
#include "run/buff/CharacterInstantControlBuff.h"
#include "run/buff/CharacterRockBuff.h"
#include "run/buff/CharacterTimeControlBuff.h"
#include "run/camera/CameraManager.h"
#include "run/character/CharacterCollider.h"
#include "run/character/CharacterControllerBoxCollider.h"
#include "run/character/CharacterManager.h"
#include "run/hooks/AddCoinBuffAnimatorController.h"
#include "run/hooks/BuffAnimatorEvent.h"
#include "run/hooks/CharacterAddAnimator.h"
#include "run/hooks/CharacterAnimatorStateCallBack.h"
#include "run/hooks/CharacterCloneAnimator.h"
#include "run/hooks/MonkeyBuffAnimatorController.h"
#include "run/hooks/MonkeyBuffBodyCollider.h"
#include "run/input/InputManager.h"
#include "run/state/RunStateManager.h"
#include "run/ufo/ThemeChangeController.h"

namespace {

// The template argument has to be the class that RegisterRunClasses registers under the same enum
// value. Change the two together, because the lookup goes by the number.
void SetRunManagerRefs(MainManager& main) {
    main.Character = main.GetManager<CharacterManager>(BaseManagerType::Character);
    main.Camera = main.GetManager<CameraManager>(BaseManagerType::Camera);
    main.Microphone = main.GetManager<MicrophoneManager>(BaseManagerType::Microphone);
    main.Input = main.GetManager<InputManager>(BaseManagerType::Input);
}

// Looks the main manager up on every call instead of keeping a pointer, so it follows whichever
// one is current. The result is null while there is none, or while its Camera pointer is unset.
const CameraManager* RunCamera() {
    const MainManager* main = MainManager::Find();
    return main ? main->Camera : nullptr;
}

// Works on the typed pointer that SetRunManagerRefs fills; while that is null the theme step is
// skipped. The camera step below follows the same rule.
void CharacterUpdateTheme(MainManager& main) {
    if (main.Character) {
        main.Character->UpdateTheme();
    }
}

void CameraUpdateTheme(MainManager& main) {
    if (main.Camera) {
        main.Camera->UpdateTheme();
    }
}

// Being in the unnamed namespace, this function does not clash at link time with the global one of
// the same name. Including that one's header here would make the call at the end of
// RegisterRunClasses ambiguous.
void RegisterRunComponents() {
    engine::ComponentRegistry::Register<MainManager>("MainManager");
    engine::ComponentRegistry::Register<CharacterControllerBoxCollider>("CharacterControllerBoxCollider");
    engine::ComponentRegistry::Register<CharacterCollider>("CharacterCollider");
    engine::ComponentRegistry::Register<ThemeChangeController>("ThemeChangeController");
    // Clips call methods by string, so the compiler cannot catch a mismatch. Renaming the C++
    // method is harmless, but the string has to stay as the clips spell it.
    engine::RegisterMethod<ThemeChangeController>("ChangeTheme", &ThemeChangeController::ChangeTheme);
    engine::RegisterMethod<ThemeChangeController>("FinishChangeTheme",
                                                  &ThemeChangeController::FinishChangeTheme);
    engine::RegisterMethod<ThemeChangeController>("ShowUfoLandEffect",
                                                  &ThemeChangeController::ShowUfoLandEffect);
    // Animator state behaviours go into their own registry, apart from the scene components. These
    // three and the two colliders above are also registered in RunComponents.cpp, so a changed
    // name or class has to be changed in both places.
    engine::StateBehaviourRegistry::Register<CharacterAddAnimator>("CharacterAddAnimator");
    engine::StateBehaviourRegistry::Register<CharacterCloneAnimator>("CharacterCloneAnimator");
    engine::StateBehaviourRegistry::Register<CharacterAnimatorStateCallBack>(
        "CharacterAnimatorStateCallBack");
    engine::ComponentRegistry::Register<BuffAnimatorEvent>("BuffAnimatorEvent");
    engine::RegisterMethod<BuffAnimatorEvent>("SendBuffStartAnimatorFinish",
                                              &BuffAnimatorEvent::SendBuffStartAnimatorFinish);
    engine::RegisterMethod<BuffAnimatorEvent>("SendBuffEndAnimatorFinish",
                                              &BuffAnimatorEvent::SendBuffEndAnimatorFinish);
    engine::RegisterMethod<BuffAnimatorEvent>("SendRockBuffStartSpeedUp",
                                              &BuffAnimatorEvent::SendRockBuffStartSpeedUp);
    engine::ComponentRegistry::Register<AddCoinBuffAnimatorController>("AddCoinBuffAnimatorController");
    engine::RegisterMethod<AddCoinBuffAnimatorController>("AddCoin", &AddCoinBuffAnimatorController::AddCoin);
    engine::ComponentRegistry::Register<MonkeyBuffAnimatorController>("MonkeyBuffAnimatorController");
    engine::RegisterMethod<MonkeyBuffAnimatorController>("MonkeyLand",
                                                         &MonkeyBuffAnimatorController::MonkeyLand);
    engine::ComponentRegistry::Register<MonkeyBuffBodyCollider>("MonkeyBuffBodyCollider");
}

} // namespace

// The tables are keyed by the enum's integer value: RunStateType::Level is the fourth enumerator,
// so key 3 leads to RunLevelState. RunStateTypeCount is only the count and gets no class.
void RegisterRunClasses(ClassFactory& factory) {
    factory.RunStates.Register<RunRecordState>(static_cast<int>(RunStateType::Record));
    factory.RunStates.Register<RunGameState>(static_cast<int>(RunStateType::Game));
    factory.RunStates.Register<RunThemeState>(static_cast<int>(RunStateType::Theme));
    factory.RunStates.Register<RunLevelState>(static_cast<int>(RunStateType::Level));
    factory.RunStates.Register<RunItemState>(static_cast<int>(RunStateType::Item));
    factory.RunStates.Register<RunAbilityState>(static_cast<int>(RunStateType::Ability));
    factory.RunStates.Register<RunCharacterState>(static_cast<int>(RunStateType::Character));
    factory.BaseManagers.Register<CharacterManager>(static_cast<int>(BaseManagerType::Character));
    factory.BaseManagers.Register<CameraManager>(static_cast<int>(BaseManagerType::Camera));
    factory.BaseManagers.Register<MicrophoneManager>(static_cast<int>(BaseManagerType::Microphone));
    factory.BaseManagers.Register<InputManager>(static_cast<int>(BaseManagerType::Input));
    // Buffs are keyed by their control type, so the key picks the class that drives a buff.
    factory.CharacterBuffs.Register<CharacterInstantControlBuff>(
        static_cast<int>(BuffStateControlType::InstantBuff));
    factory.CharacterBuffs.Register<CharacterTimeControlBuff>(
        static_cast<int>(BuffStateControlType::TimeControlBuff));
    factory.CharacterBuffs.Register<CharacterAnimatorControlBuff>(
        static_cast<int>(BuffStateControlType::AnimatorControlBuff));
    factory.CharacterBuffs.Register<CharacterRockBuff>(static_cast<int>(BuffStateControlType::RockBuff));
    // Only function addresses are stored at this point, so no manager has to exist yet.
    MainManager::SetRunRefs(&SetRunManagerRefs);
    CharacterManager::SetCameraSource(&RunCamera);
    // The table is taken by reference; a copy would drop the two assignments that follow.
    MainManager::ThemeChangeSteps& steps = MainManager::ThemeChangeTable();
    steps.CharacterUpdateTheme = &CharacterUpdateTheme;
    steps.CameraUpdateTheme = &CameraUpdateTheme;
    RegisterRunComponents();
}
