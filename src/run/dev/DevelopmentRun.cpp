/*
 * Drives a run from bus messages and the leader's position. GamePlay leads to the start animation,
 * and the end of that animation starts play, fills the queue and sets the first placement
 * threshold. From then on Update compares the leader's x with that threshold and sends for an
 * animal each time it is passed.
 */
#include "run/dev/DevelopmentRun.h"

#include "engine/time/Random.h"
#include "frame/bus/EventHandler.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/GameContext.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/input/InputManager.h"
#include "run/leader/CharacterController.h"
#include "run/state/RunStateManager.h"

namespace {

struct FinishLodingHook {
    DevelopmentRun::FinishLodingSink Sink = nullptr;
};

// Looked up afresh on each call and null while the main manager or its character manager is
// absent, so callers have to test it.
const engine::Transform* Leader() {
    MainManager* main = MainManager::Instance();
    if (!main || !main->Character) {
        return nullptr;
    }
    return main->Character->Controller.Transform.Get();
}

} // namespace

void DevelopmentRun::SetFinishLodingSink(FinishLodingSink sink) {
    GameContext::Current().Get<FinishLodingHook>().Sink = sink;
}

void DevelopmentRun::Start() {
    AddEventHandler(MessageType::GamePlay, EventHandler::Of<&DevelopmentRun::OnGamePlay>(this));
    AddEventHandler(MessageType::FinishShowStartAnimator,
                    EventHandler::Of<&DevelopmentRun::OnFinishShowStartAnimator>(this));
    AddEventHandler(MessageType::ChangeTheme, EventHandler::Of<&DevelopmentRun::OnChangeTheme>(this));
}

void DevelopmentRun::OnGamePlay() {
    MainManager* main = MainManager::Instance();
    if (!main || !main->Character) {
        return;
    }
    if (const FinishLodingSink sink = GameContext::Current().Get<FinishLodingHook>().Sink) {
        sink();
    }
    NotificationUtil::NoArgsMessage(MessageType::ShowStartAnimator);
}

void DevelopmentRun::OnChangeTheme() {
    if (MainManager* main = MainManager::Instance()) {
        main->ChangeTheme();
    }
}

void DevelopmentRun::OnFinishShowStartAnimator() {
    MainManager* main = MainManager::Instance();
    // A repeated finish message must not fill the queue again or move the threshold back to the
    // leader.
    if (m_started || !main || !main->Character) {
        return;
    }
    RunStateManager::Current().Game->Play();
    main->Character->InitHeadCharacter();
    if (main->Input) {
        main->Input->OnFocus();
    }
    const engine::Transform* leader = Leader();
    m_nextAnimalX = (leader ? leader->Position().x : 0.0f) + AnimalSpacing;
    m_started = true;
}

void DevelopmentRun::Update() {
    const engine::Transform* leader = Leader();
    if (!m_started || !leader) {
        return;
    }
    if (m_placeAnimals && leader->Position().x >= m_nextAnimalX) {
        PlaceAnimalAhead(*leader);
        // Advancing from the old threshold rather than from the leader keeps the spacing from
        // drifting. Starting at x 0, the first threshold is 38; reaching it places an animal near
        // 98 and moves the threshold to 76.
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
    // An unchanged shown count means the free cage's request produced nothing, so the found cage
    // asks at the same spot. This relies on the count rising before the notification returns.
    if (characters.GetCharacterShowNum() == shown) {
        m_foundCage.Reset();
        NotificationUtil::ShowNextCharacter(at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &m_foundCage);
    }
}
