#include "run/RunClasses.h"

#include "engine/core/ComponentRegistry.h"
#include "frame/ClassFactory.h"
#include "run/MicrophoneManager.h"
#include "run/buff/CharacterRestingBuff.h"
#include "run/camera/CameraManager.h"
#include "run/character/CharacterManager.h"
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
    factory.BaseManagers.Register<CharacterManager>(static_cast<int>(BaseManagerType::Character));
    factory.BaseManagers.Register<CameraManager>(static_cast<int>(BaseManagerType::Camera));
    factory.BaseManagers.Register<MicrophoneManager>(static_cast<int>(BaseManagerType::Microphone));
    factory.BaseManagers.Register<InputManager>(static_cast<int>(BaseManagerType::Input));
    for (const BuffStateControlType type :
         {BuffStateControlType::InstantBuff, BuffStateControlType::TimeControlBuff,
          BuffStateControlType::AnimatorControlBuff, BuffStateControlType::RockBuff}) {
        factory.CharacterBuffs.Register<CharacterRestingBuff>(static_cast<int>(type));
    }
}

void RegisterRunComponents() {}
