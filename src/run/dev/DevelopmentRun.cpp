#include "run/dev/DevelopmentRun.h"

#include "engine/time/Random.h"
#include "frame/bus/NotificationUtil.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/leader/CharacterController.h"
#include "run/state/RunStateManager.h"

namespace {

const engine::Transform* Leader() {
    MainManager* main = MainManager::Instance();
    if (!main || !main->Character) {
        return nullptr;
    }
    return main->Character->Controller.Transform.Get();
}

} // namespace

void DevelopmentRun::Update() {
    const engine::Transform* leader = Leader();
    const RunGameStateType state = RunStateManager::Current().Game->State;
    if (state == RunGameStateType::Prepare) {
        m_started = false;
    }
    if (!leader || state != RunGameStateType::Play) {
        return;
    }
    if (!m_started) {
        m_started = true;
        m_nextAnimalX = leader->Position().x + AnimalSpacing;
    }
    if (m_placeAnimals && leader->Position().x >= m_nextAnimalX) {
        PlaceAnimalAhead(*leader);
        m_nextAnimalX += AnimalSpacing;
    }
}

void DevelopmentRun::PlaceAnimalAhead(const engine::Transform& leader) {
    const glm::vec3 at{leader.Position().x + AnimalAhead, 0.0f,
                       engine::Random::Get().Range(-LaneHalfWidth, LaneHalfWidth)};
    PlaceAnimal(at);
}

void DevelopmentRun::PlaceAnimal(const glm::vec3& at) {
    const RunCharacterState& characters = *RunStateManager::Current().Character;
    const int shown = characters.GetCharacterShowNum();
    m_freeCage.Reset();
    NotificationUtil::ShowNextCharacter(at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &m_freeCage);
    if (characters.GetCharacterShowNum() == shown) {
        m_foundCage.Reset();
        NotificationUtil::ShowNextCharacter(at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &m_foundCage);
    }
}
