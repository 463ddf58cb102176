/*
 * Builds the run states through the factory, one per enum value, and sets a typed pointer to each
 * object its slot owns. Every build and reset ends by passing level, queue and island data on to
 * the ability and record states.
 */
#include "run/state/RunStateManager.h"

#include "frame/ClassFactory.h"
#include "frame/context/GameContext.h"

namespace {

template <class T>
T* Typed(std::unique_ptr<RunState>& slot) {
    // Casting to a reference throws std::bad_cast if the factory's object has another type, where
    // a pointer cast would leave a null.
    return &dynamic_cast<T&>(*slot);
}

} // namespace

RunStateManager::RunStateManager() {
    Init();
}

RunStateManager& RunStateManager::Current() {
    return GameContext::Current().Get<RunStateManager>();
}

void RunStateManager::Init() {
    for (std::size_t i = 0; i < m_stateArray.size(); ++i) {
        m_stateArray[i] = ClassFactory::CreateRunState(static_cast<RunStateType>(i));
    }
    Record = Typed<RunRecordState>(m_stateArray[static_cast<std::size_t>(RunStateType::Record)]);
    Game = Typed<RunGameState>(m_stateArray[static_cast<std::size_t>(RunStateType::Game)]);
    Theme = Typed<RunThemeState>(m_stateArray[static_cast<std::size_t>(RunStateType::Theme)]);
    Level = Typed<RunLevelState>(m_stateArray[static_cast<std::size_t>(RunStateType::Level)]);
    Item = Typed<RunItemState>(m_stateArray[static_cast<std::size_t>(RunStateType::Item)]);
    Ability = Typed<RunAbilityState>(m_stateArray[static_cast<std::size_t>(RunStateType::Ability)]);
    Character = Typed<RunCharacterState>(m_stateArray[static_cast<std::size_t>(RunStateType::Character)]);
    Synchronise();
}

void RunStateManager::Reset() {
    for (auto& state : m_stateArray) {
        state->Reset();
    }
    // Runs after the whole loop because Record is reset before Theme and Character; syncing inside
    // it could hand over the previous run's island.
    Synchronise();
}

void RunStateManager::Synchronise() {
    Ability->UpdateAbilityType(Level->CurAbilityType());
    Record->UpdateharacterQueueTypeIdArray(Character->GetCharacterQueueTypeIdArray(), Theme->CurThemeType);
}
