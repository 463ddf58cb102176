#include "run/RunClasses.h"

#include "engine/core/ComponentRegistry.h"
#include "frame/ClassFactory.h"
#include "run/MainManager.h"
#include "run/MicrophoneManager.h"
#include "run/state/RunStateManager.h"

namespace {

void SetRunManagerRefs(MainManager& main) {
    main.Microphone = main.GetManager<MicrophoneManager>(BaseManagerType::Microphone);
}

} // namespace

void RegisterRunClasses(ClassFactory& factory) {
    factory.RunStates.Register<RunRecordState>(static_cast<int>(RunStateType::Record));
    factory.RunStates.Register<RunGameState>(static_cast<int>(RunStateType::Game));
    factory.RunStates.Register<RunThemeState>(static_cast<int>(RunStateType::Theme));
    factory.RunStates.Register<RunLevelState>(static_cast<int>(RunStateType::Level));
    factory.RunStates.Register<RunItemState>(static_cast<int>(RunStateType::Item));
    factory.RunStates.Register<RunAbilityState>(static_cast<int>(RunStateType::Ability));
    factory.RunStates.Register<RunCharacterState>(static_cast<int>(RunStateType::Character));
    factory.BaseManagers.Register<MicrophoneManager>(static_cast<int>(BaseManagerType::Microphone));
    MainManager::SetRunRefs(&SetRunManagerRefs);
}

void RegisterRunComponents() {
    engine::ComponentRegistry::Register<MainManager>("MainManager");
}
