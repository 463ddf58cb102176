/*
 * Plays the party's race on the island by following the party state, which it reads afresh each
 * frame. The constructor finds the race, podium and effects by child index and makes the
 * contestants; parts that are missing are gathered into one warning and skipped from then on.
 * Update places the contestants, then drives the race animator and the race-finished effect, then
 * the party-due effect. It stores the state last, since the end of a race is recognised by
 * comparing this frame's state with the previous one.
 */
#include "hub/PartyIsland.h"

#include "data/DataManager.h"
#include "data/PartyData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "frame/GlobalIntConst.h"
#include "frame/Util.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"

#include <stdexcept>
#include <string>

namespace {

// Sent to the race's animator in every state but Run and Score, which send the winner's order
// instead.
constexpr int NoRace = -1;

// Child `index` of `parent`; null, and `missing` told which, when there is none.
engine::Transform* ChildOf(engine::Transform* parent, int index, const std::string& name,
                           std::string& missing) {
    if (parent && index < parent->ChildCount()) {
        return parent->GetChild(index);
    }
    // The names add up to one list, such as "child 2 (the podium), lane 2", for a single warning
    // at the end.
    missing += missing.empty() ? name : ", " + name;
    return nullptr;
}

PartyData& Party() {
    return *DataManager::Instance()->GetPartyData();
}

} // namespace

PartyIsland::PartyIsland(engine::Transform& baseObject) {
    std::string missing;
    // The parts are known only by their position among the children, so reordering them in the
    // scene changes which is which.
    engine::Transform* race = ChildOf(&baseObject, 1, "child 1 (the race)", missing);
    engine::Transform* podium = ChildOf(&baseObject, 2, "child 2 (the podium)", missing);
    engine::Transform* effects = ChildOf(&baseObject, 3, "child 3 (the effects)", missing);
    m_partyRunAnimator = race ? race->GetGameObject()->GetComponent<engine::Animator>() : nullptr;
    if (race && !m_partyRunAnimator) {
        missing += missing.empty() ? "the race's Animator" : ", the race's Animator";
    }
    // Not Run, so an island built while the party is already in Score does not take its first
    // frame for the end of a race.
    m_lastFramePartyState = PartyState::Prepare;
    if (engine::Animator* animator = m_partyRunAnimator.Get()) {
        Util::AnimatorSetInteger(*animator, GlobalIntConst::State, NoRace);
    }
    engine::World& world = baseObject.GetGameObject()->GetWorld();
    // Made even when lanes or podium are missing. No model exists yet: each contestant makes its
    // own on its first Update.
    for (int i = 0; i < ContestantCount; ++i) {
        m_showCharacterArray[static_cast<std::size_t>(i)] = std::make_unique<PartyCharacter>(i, world);
    }
    for (int i = 0; i < ContestantCount; ++i) {
        const std::string place = std::to_string(i);
        // A missing race or podium is already in the list; skipping its children keeps three more
        // names out of it.
        if (race) {
            m_partyRunTransformArray[static_cast<std::size_t>(i)] =
                ChildOf(race, i, "lane " + place, missing);
        }
        if (podium) {
            m_partyFinishArray[static_cast<std::size_t>(i)] =
                ChildOf(podium, i, "podium place " + place, missing);
        }
    }
    if (effects) {
        engine::Transform* due = ChildOf(effects, 0, "the party-due effect", missing);
        engine::Transform* finished = ChildOf(effects, 1, "the race-finished effect", missing);
        m_partyPrepareEffect = due ? due->GetGameObject() : nullptr;
        m_partyRunEffect = finished ? finished->GetGameObject() : nullptr;
    }
    // Both effects start off, as their flags say.
    m_showPrepareEffect = false;
    m_showRunEffect = false;
    // Switched off directly, because the Hide methods do nothing while their flags are false.
    for (const engine::Handle<engine::GameObject>& effect : {m_partyPrepareEffect, m_partyRunEffect}) {
        if (engine::GameObject* object = effect.Get()) {
            object->SetActive(false);
        }
    }
    if (!missing.empty()) {
        engine::Log::Warning("party island '" + baseObject.GetGameObject()->Name() + "' has no " + missing +
                             "; the party does without them");
    }
}

const PartyCharacter& PartyIsland::Character(int index) const {
    if (index < 0 || index >= ContestantCount) {
        throw std::out_of_range("party character " + std::to_string(index));
    }
    return *m_showCharacterArray[static_cast<std::size_t>(index)];
}

void PartyIsland::Update() {
    const PartyState state = GameContext::Current().Get<EduStateManager>().PartyState;
    UpdateCharacters(state);
    UpdateRun(state);
    // The party-due effect needs both a closed party and no time left on it; any other state, or
    // time remaining, hides it.
    if (state == PartyState::Closed && Party().GetPartyLastTime() <= 0) {
        ShowPrepareEffect();
    } else {
        HidePrepareEffect();
    }
    // Must come after UpdateRun, which still needs the previous frame's state.
    m_lastFramePartyState = state;
}

// Before and after the race the contestants stand on the podium in their finishing order,
// the winner on place 0; during it each runs on the lane of its start position.
void PartyIsland::UpdateCharacters(PartyState state) {
    switch (state) {
    case PartyState::Preview:
    case PartyState::Result: {
        const auto stand = state == PartyState::Preview ? PartyCharacterStateType::PartyPreview
                                                        : PartyCharacterStateType::PartyResult;
        const PartyData& party = Party();
        for (int place = 0; place < ContestantCount; ++place) {
            // Turns a finishing place into a start position: if place 0 gives 2, contestant 2
            // stands on the winner's place. The result indexes the array directly, so it has to be
            // 0 to 2.
            const int order = party.GetResultIndex(place);
            m_showCharacterArray[static_cast<std::size_t>(order)]->Update(
                stand, m_partyFinishArray[static_cast<std::size_t>(place)].Get());
        }
        break;
    }
    // These four share one stand, so a contestant is put on its lane once and is not moved back to
    // its origin as the party goes from one to the next.
    case PartyState::Prepare:
    case PartyState::Guess:
    case PartyState::Run:
    case PartyState::Score:
        for (int i = 0; i < ContestantCount; ++i) {
            m_showCharacterArray[static_cast<std::size_t>(i)]->Update(
                PartyCharacterStateType::PartyRun,
                m_partyRunTransformArray[static_cast<std::size_t>(i)].Get());
        }
        break;
    // The contestants are not updated, so their models stay where they last stood and a newly
    // drawn one appears only after the party leaves this state.
    case PartyState::Closed:
        break;
    }
}

// The race the winner wins plays through the race and its score; the race-finished effect
// comes on as the race ends in a score and stays until the party is closed.
void PartyIsland::UpdateRun(PartyState state) {
    engine::Animator* animator = m_partyRunAnimator.Get();
    if (state == PartyState::Run || state == PartyState::Score) {
        if (animator) {
            // Sent again in Score so that the race's animation keeps its outcome and is not reset
            // by NoRace before the score is over.
            Util::AnimatorSetInteger(*animator, GlobalIntConst::State, Party().WinOrder);
        }
        // True for just the first Score frame after Run.
        if (state == PartyState::Score && m_lastFramePartyState == PartyState::Run) {
            ShowRunEffect();
        }
        return;
    }
    if (animator) {
        Util::AnimatorSetInteger(*animator, GlobalIntConst::State, NoRace);
    }
    // Preview and Result pass by here without touching the effect, so one lit in Score stays on
    // through them.
    if (state == PartyState::Closed) {
        HideRunEffect();
    }
}

void PartyIsland::ShowRunEffect() {
    // The flag limits SetActive to real changes, and it changes even when the effect object is
    // missing.
    if (!m_showRunEffect) {
        m_showRunEffect = true;
        if (engine::GameObject* effect = m_partyRunEffect.Get()) {
            effect->SetActive(true);
        }
    }
}

void PartyIsland::HideRunEffect() {
    if (m_showRunEffect) {
        m_showRunEffect = false;
        if (engine::GameObject* effect = m_partyRunEffect.Get()) {
            effect->SetActive(false);
        }
    }
}

void PartyIsland::ShowPrepareEffect() {
    // Update asks for this every frame while the party is due; only the first request switches the
    // object on.
    if (!m_showPrepareEffect) {
        m_showPrepareEffect = true;
        if (engine::GameObject* effect = m_partyPrepareEffect.Get()) {
            effect->SetActive(true);
        }
    }
}

void PartyIsland::HidePrepareEffect() {
    // Reached in nearly every frame, and does nothing unless the effect was shown before.
    if (m_showPrepareEffect) {
        m_showPrepareEffect = false;
        if (engine::GameObject* effect = m_partyPrepareEffect.Get()) {
            effect->SetActive(false);
        }
    }
}
