/*
 * Asks for the next character at the cage's place on the first tick after a spawn, and on every
 * tick turns the cage toward the leader. m_start guards the one-time part; Reset or a rebuilt copy
 * opens it again. The copy's root is what gets lowered, while only its first child is turned, so
 * height and yaw do not disturb each other.
 */
#include "run/ai/CharacterCageAi.h"

#include "frame/bus/NotificationUtil.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace {

engine::Transform* Leader() {
    const MainManager* main = MainManager::Find();
    return main && main->Character ? main->Character->Controller.Transform.Get() : nullptr;
}

} // namespace

CharacterCageAi::CharacterCageAi(PrefabElement* element, bool finded) : Ai(element), m_finded(finded) {
    ReadCage();
}

void CharacterCageAi::ReadCage() {
    engine::Transform* copy = Transform();
    m_cageTransform = copy && copy->ChildCount() > 0 ? copy->GetChild(0) : nullptr;
    if (const engine::Transform* cage = m_cageTransform.Get()) {
        m_oriRotation = cage->EulerAngles();
    }
    m_start = false;
    m_hasHide = false;
}

void CharacterCageAi::UpdateObj(PrefabElement* element) {
    // The base has to rebind first, because ReadCage finds the cage through the element.
    Ai::UpdateObj(element);
    ReadCage();
}

void CharacterCageAi::Update() {
    if (!m_start) {
        FirstTick();
    }
    TurnToLeader();
}

void CharacterCageAi::FirstTick() {
    m_start = true;
    // Looked up once per spawn; without a leader the cage keeps its rotation.
    m_controlTransform = Leader();
    const engine::Transform* copy = Transform();
    if (copy == nullptr) {
        return;
    }
    if (!RunStateManager::Current().Character->CanShowCharacter()) {
        LowerCopy(LoweredY);
        return;
    }
    // Sent before any lowering, so the character gets the cage's original height.
    NotificationUtil::ShowNextCharacter(copy->Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), this);
    if (!m_finded) {
        LowerCopy(LoweredY);
    }
}

void CharacterCageAi::TurnToLeader() {
    engine::Transform* cage = m_cageTransform.Get();
    const engine::Transform* leader = m_controlTransform.Get();
    if (cage == nullptr || leader == nullptr) {
        return;
    }
    const glm::vec3 toLeader = leader->Position() - cage->Position();
    // With the leader directly above or below there is no direction, so the last yaw stays.
    if (toLeader.x == 0.0f && toLeader.z == 0.0f) {
        return;
    }
    // Zero yaw faces plus z; a leader straight along plus x gives 90 degrees.
    const float yaw = glm::degrees(std::atan2(toLeader.x, toLeader.z));
    cage->SetEulerAngles({m_oriRotation.x, yaw, m_oriRotation.z});
}

void CharacterCageAi::HideCage() {
    if (m_hasHide) {
        return;
    }
    // Set before the copy is checked, so repeated calls play the effect at most once per spawn.
    m_hasHide = true;
    if (const engine::Transform* copy = Transform()) {
        NotificationUtil::EffectAdd("eggEffect", copy->Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                    HideEffectSeconds, nullptr);
        LowerCopy(HiddenY);
    }
}

void CharacterCageAi::LowerCopy(float y) {
    if (engine::Transform* copy = Transform()) {
        const glm::vec3 at = copy->Position();
        copy->SetPosition({at.x, y, at.z});
    }
}

void CharacterCageAi::Reset() {
    m_start = false;
    m_hasHide = false;
    if (engine::Transform* cage = m_cageTransform.Get()) {
        cage->SetEulerAngles(m_oriRotation);
    }
}
