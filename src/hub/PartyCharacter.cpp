/*
 * Keeps one contestant's model matched to the party record, its animation matched to the party
 * state and its place matched to the stand asked for. Each Update does these in that order,
 * because a newly made model clears the remembered stand and so gets placed in the same frame. The
 * model is parented to a new place only when the stand changes, which leaves its transform alone
 * in between.
 */
#include "hub/PartyCharacter.h"

#include "data/CharacterData.h"
#include "data/CharacterElementData.h"
#include "data/DataManager.h"
#include "data/PartyData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "frame/GlobalIntConst.h"
#include "frame/Util.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"

#include <glm/vec3.hpp>
#include <string>

namespace {

// The hub models lie along the lane: turned so that they face the finish and stand up.
constexpr glm::vec3 ModelEulerAngles(0.0f, -90.0f, -90.0f);

} // namespace

PartyCharacter::PartyCharacter(int index, engine::World& world) : m_index(index), m_world(&world) {}

void PartyCharacter::Update(PartyCharacterStateType newState, engine::Transform* parent) {
    UpdateObject();
    UpdateAnimate();
    engine::Transform* model = m_Transform.Get();
    // Without a model or a parent the stand is not recorded, so the placing is tried again on the
    // next call.
    if (!model || !parent || m_partyState == newState) {
        return;
    }
    m_partyState = newState;
    // Parented first, since the scale, angles and position that follow are relative to the new
    // parent.
    model->SetParent(parent, false);
    model->SetLocalScale(glm::vec3(ModelScale));
    model->SetLocalEulerAngles(ModelEulerAngles);
    model->SetLocalPosition(glm::vec3(0.0f));
}

void PartyCharacter::UpdateObject() {
    const int id = DataManager::Instance()->GetPartyData()->GetCharacterId(m_index);
    if (id == m_showCharacterId) {
        return;
    }
    // Recorded before the model is made, so a character without one is warned about once and not
    // every frame.
    m_showCharacterId = id;
    if (engine::GameObject* old = m_showCharacter.Get()) {
        m_world->Destroy(old);
    }
    // Cleared before the checks below, whose early returns leave the contestant without a model.
    m_showCharacter = nullptr;
    m_Transform = nullptr;
    m_showCharacterAnimator = nullptr;
    // A new model has not stood anywhere yet: it is placed in this frame whatever the stand.
    m_partyState.reset();
    const CharacterData& characters = *DataManager::Instance()->GetCharacterData();
    if (id < 0 || !characters.IsCharacterListed(id)) {
        return;
    }
    engine::Resources& resources = engine::Resources::Get();
    const std::string path = Util::GetEduCharacterPrefabPath(characters.GetCharacterElementData(id).TypeId);
    if (!resources.Exists(path)) {
        engine::Log::Warning(engine::Resources::DisplayName(path) + ": no hub model for party character " +
                             std::to_string(id) + "; its place stays empty");
        return;
    }
    engine::GameObject* model = engine::SceneBuilder::Instantiate(*m_world, resources, path);
    m_showCharacter = model;
    m_Transform = &model->GetTransform();
    // The animator is looked for on the model's first child, not on its root; a model without one
    // is still shown and placed, just not animated.
    if (model->GetTransform().ChildCount() > 0) {
        m_showCharacterAnimator =
            model->GetTransform().GetChild(0)->GetGameObject()->GetComponent<engine::Animator>();
    }
}

void PartyCharacter::UpdateAnimate() {
    engine::Animator* animator = m_showCharacterAnimator.Get();
    if (!animator) {
        return;
    }
    // Only Run counts: in Score the contestants already idle although they still stand on the
    // lanes.
    const bool running = GameContext::Current().Get<EduStateManager>().PartyState == PartyState::Run;
    Util::AnimatorSetInteger(*animator, GlobalIntConst::State, running ? 1 : 0);
}
