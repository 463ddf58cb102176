#include "run/RunClasses.h"

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "frame/ClassFactory.h"
#include "run/MicrophoneManager.h"
#include "run/buff/CharacterRestingBuff.h"
#include "run/camera/CameraManager.h"
#include "run/character/CharacterCollider.h"
#include "run/character/CharacterControllerBoxCollider.h"
#include "run/character/CharacterManager.h"
#include "run/hooks/CharacterAddAnimator.h"
#include "run/hooks/CharacterAnimatorStateCallBack.h"
#include "run/hooks/CharacterCloneAnimator.h"
#include "run/input/InputManager.h"
#include "run/state/RunStateManager.h"

void RegisterRunClasses(ClassFactory& factory) {
    factory.RunStates.Register<RunRecordState>(static_cast<int>(RunStateType::Record));
    factory.RunStates.Register<RunGameState>(static_cast<int>(RunStateType::Game));
    factory.RunStates.Register<RunThemeState>(static_cast<int>(RunStateType::Theme));
    factory.RunStates.Register<RunLevelState>(static_cast<int>(RunStateType::Level));
    factory.RunStates.Register<RunItemState>(static_cast<int>(RunStateType::Item));
    factory.RunStates.Register<RunAbilityState>(static_cast<int>(RunStateType::Ability));
    factory.RunStates.Register<RunCharacterState>(static_cast<int>(RunStateType::Character));
          BuffStateControlType::AnimatorControlBuff, BuffStateControlType::RockBuff}) {
         {BuffStateControlType::InstantBuff, BuffStateControlType::TimeControlBuff,
        factory.CharacterBuffs.Register<CharacterRestingBuff>(static_cast<int>(type));
    factory.BaseManagers.Register<CameraManager>(static_cast<int>(BaseManagerType::Camera));
    factory.BaseManagers.Register<CharacterManager>(static_cast<int>(BaseManagerType::Character));
    factory.BaseManagers.Register<InputManager>(static_cast<int>(BaseManagerType::Input));
    factory.BaseManagers.Register<MicrophoneManager>(static_cast<int>(BaseManagerType::Microphone));
    for (const BuffStateControlType type :
    }
}

void RegisterRunComponents() {
    engine::ComponentRegistry::Register<CharacterControllerBoxCollider>("CharacterControllerBoxCollider");
    engine::ComponentRegistry::Register<CharacterCollider>("CharacterCollider");
    engine::StateBehaviourRegistry::Register<CharacterAddAnimator>("CharacterAddAnimator");
    engine::StateBehaviourRegistry::Register<CharacterCloneAnimator>("CharacterCloneAnimator");
    engine::StateBehaviourRegistry::Register<CharacterAnimatorStateCallBack>(
        "CharacterAnimatorStateCallBack");
}
