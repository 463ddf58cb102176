/*
 * Starts a crab's walk, keeps the body's animator in step with the root's and removes the crab
 * once it is far behind the leader. Update moves nothing itself: it only sets the animator state.
 * The start flag gates the first tick and the crossed flag the single pass count, while the
 * collider's Activity flag opens contacts at the start and is closed again by Reset. Distances are
 * measured from the body, which physics can move away from the root.
 */
#include "course/obstacle/CrabAi.h"

#include "course/ai/CourseLeader.h"
#include "course/obstacle/CrabCollider.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "frame/GlobalIntConst.h"
#include "run/state/RunStateManager.h"

#include <cstdint>

namespace {

// Reset uses this to take back the freedom that CrabCollider gives the body when it falls off an
// edge.
constexpr std::uint32_t FreezeAll =
    engine::FreezePositionX | engine::FreezePositionY | engine::FreezePositionZ | engine::FreezeRotation;

} // namespace

CrabAi::CrabAi(PrefabElement* element) : Ai(element) {
    ReadParts();
    // Read only at construction, before a fall can have moved the body; read again at a rebuild, a
    // displaced pose could become the rest pose.
    if (m_body != nullptr) {
        m_bodyOriLocalPosition = m_body->LocalPosition();
        m_bodyOriLocalRotation = m_body->LocalRotation();
    }
    m_hasCross = true;
}

// A rebuilt copy keeps the body's first pose.
void CrabAi::UpdateObj(PrefabElement* element) {
    Ai::UpdateObj(element);
    ReadParts();
}

void CrabAi::ReadParts() {
    m_start = false;
    m_animator = nullptr;
    m_body = nullptr;
    m_bodyAnimator = nullptr;
    m_bodyRigidbody = nullptr;
    m_bodyCollider = nullptr;
    m_bodySphereCollider = nullptr;
    engine::Transform* root = Transform();
    if (root == nullptr) {
        return;
    }
    m_animator = root->GetGameObject()->GetComponent<engine::Animator>();
    if (root->ChildCount() < 2) {
        return;
    }
    m_body = root->GetChild(1);
    engine::GameObject* body = m_body->GetGameObject();
    m_bodyRigidbody = body->GetComponent<engine::Rigidbody>();
    m_bodyCollider = body->GetComponent<CrabCollider>();
    m_bodySphereCollider = body->GetComponent<engine::SphereCollider>();
    if (m_body->ChildCount() > 0) {
        m_bodyAnimator = m_body->GetChild(0)->GetGameObject()->GetComponent<engine::Animator>();
    }
    if (m_bodyCollider != nullptr) {
        // Contacts stay shut until Update starts the walk. The collider is given the element
        // because it needs it to unload the crab after a fatal contact.
        m_bodyCollider->Activity = false;
        m_bodyCollider->ParentPrefabElement = m_element;
    }
}

int CrabAi::WalkStateFor(float z) {
    // A z of 0.5 lies in the middle and gives 0, while 3 gives 1 and -3 gives -1.
    if (z > -MiddleLane && z < MiddleLane) {
        return 0;
    }
    return z > MiddleLane ? 1 : -1;
}

void CrabAi::Update() {
    engine::Transform* crab = Transform();
    if (crab == nullptr || m_body == nullptr) {
        return;
    }
    if (!m_start) {
        m_characterControllerTransform = CourseLeaderTransform();
        // Nothing else has been changed yet, so without a leader the whole start is simply tried
        // again on the next tick.
        if (m_characterControllerTransform.Get() == nullptr) {
            return;
        }
        m_start = true;
        if (m_animator != nullptr) {
            m_animator->SetInteger(GlobalIntConst::State, WalkStateFor(crab->Position().z));
        }
        if (m_bodyCollider != nullptr) {
            m_bodyCollider->Activity = true;
        }
        m_hasCross = false;
    }
    if (m_animator != nullptr && m_bodyAnimator != nullptr) {
        // Copied on each tick, so the body's animator follows the root's Trigger both when it goes
        // on and when it goes off.
        m_bodyAnimator->SetBool(GlobalIntConst::Trigger, m_animator->GetBool(GlobalIntConst::Trigger));
    }
    const engine::Transform* leader = m_characterControllerTransform.Get();
    if (leader == nullptr) {
        return;
    }
    // The pass at 15 is tested before the removal at 50, so a crab already beyond both is counted
    // before it goes.
    if (!m_hasCross && IsBehindLeader(m_body, leader, CrossDistance)) {
        m_hasCross = true;
        RunStateManager::Current().Record->AddCrossObjectNum(TagType::Crab);
    }
    if (IsBehindLeader(m_body, leader, ReturnDistance)) {
        // Kept as the last step, since the element is handed back to the pool here.
        CrabCollider::Remove(m_element);
    }
}

void CrabAi::Reset() {
    m_start = false;
    m_hasCross = true;
    if (m_bodyCollider != nullptr) {
        m_bodyCollider->Activity = false;
    }
    if (m_animator != nullptr) {
        // A fall switches this animator off; left off, a reused crab would not play its walk.
        m_animator->SetEnabled(true);
    }
    if (m_bodyRigidbody != nullptr) {
        // The body is frozen and stopped before it is put back, so speed left over from a fall
        // does not carry it out of its first pose.
        m_bodyRigidbody->SetConstraints(FreezeAll);
        m_bodyRigidbody->SetVelocity(glm::vec3(0.0f));
        m_bodyRigidbody->SetAngularVelocity(glm::vec3(0.0f));
    }
    if (m_body != nullptr) {
        m_body->SetLocalPosition(m_bodyOriLocalPosition);
        m_body->SetLocalRotation(m_bodyOriLocalRotation);
    }
    if (m_bodySphereCollider != nullptr) {
        m_bodySphereCollider->SetEnabled(true);
    }
}
