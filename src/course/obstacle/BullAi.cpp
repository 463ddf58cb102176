/*
 * Runs one bull through idle, charge and thrown states with a speed, a start flag and two
 * colliders. Building or rebuilding looks the parts up and idles them; the first Update arms the
 * colliders, sets the speed and subscribes to BullFly, and later ones only move the root. A
 * BullFly with this bull's id zeroes the speed but leaves the start flag set, so the charge does
 * not begin again until Reset or UpdateObj idles the bull.
 */
#include "course/obstacle/BullAi.h"

#include "course/obstacle/BullCollider.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Random.h"
#include "frame/CustomTimeManager.h"
#include "frame/GlobalIntConst.h"

BullAi::BullAi(PrefabElement* element) : Ai(element) {
    ReadParts();
    Idle();
}

void BullAi::UpdateObj(PrefabElement* element) {
    Ai::UpdateObj(element);
    ReadParts();
    Idle();
}

void BullAi::ReadParts() {
    // Cleared before the early return, so an element with fewer children leaves nulls here rather
    // than parts of the previous copy.
    m_bodyCollider = nullptr;
    m_boxCollider = nullptr;
    m_flyAnimator = nullptr;
    m_bodyAnimator = nullptr;
    engine::Transform* root = Transform();
    if (root == nullptr || root->ChildCount() == 0) {
        return;
    }
    engine::Transform* flyer = root->GetChild(0);
    m_bodyCollider = flyer->GetGameObject()->GetComponent<BullCollider>();
    m_boxCollider = flyer->GetGameObject()->GetComponent<engine::SphereCollider>();
    m_flyAnimator = flyer->GetGameObject()->GetComponent<engine::Animator>();
    if (flyer->ChildCount() > 0) {
        m_bodyAnimator = flyer->GetChild(0)->GetGameObject()->GetComponent<engine::Animator>();
    }
}

void BullAi::Idle() {
    m_speed = 0.0f;
    m_start = false;
    SetColliders(false);
    if (m_flyAnimator != nullptr) {
        m_flyAnimator->SetInteger(GlobalIntConst::State, 0);
    }
}

void BullAi::SetColliders(bool enabled) {
    if (m_bodyCollider != nullptr) {
        m_bodyCollider->SetEnabled(enabled);
    }
    if (m_boxCollider != nullptr) {
        m_boxCollider->SetEnabled(enabled);
    }
}

void BullAi::Update() {
    engine::Transform* bull = Transform();
    if (bull == nullptr) {
        return;
    }
    if (!m_start) {
        m_start = true;
        if (m_bodyCollider != nullptr) {
            // ObjectId is a public field set after construction, so it is handed on here, before
            // the colliders go on and a contact can report it.
            m_bodyCollider->ObjectId = ObjectId;
        }
        SetColliders(true);
        m_speed = ChargeSpeed;
        if (m_bodyAnimator != nullptr) {
            m_bodyAnimator->SetInteger(GlobalIntConst::State, engine::Random::Get().Range(0, 3));
        }
        AddEventHandler(MessageType::BullFly, EventHandler::Of<MessageType::BullFly, &BullAi::Fly>(this));
    }
    // Local -x turned by the root, so the charge follows the way the bull faces. At speed 50 and a
    // time of 0.02 the step is 1 unit; after Fly it is zero.
    bull->Translate(bull->TransformDirection({-1.0f, 0.0f, 0.0f}) *
                    (m_speed * CustomTimeManager::GetDelateTime()));
}

void BullAi::Fly(BullFlyEventArgs& e) {
    // Started bulls all listen to the same message, so the id picks out the one that was hit.
    if (e.BullId != ObjectId) {
        return;
    }
    m_speed = 0.0f;
    if (m_flyAnimator != nullptr) {
        m_flyAnimator->SetInteger(GlobalIntConst::State, static_cast<int>(e.FlyState));
    }
    SetColliders(false);
}

void BullAi::Reset() {
    // The handler is added on the first tick, so it is removed only if that tick ran. Idle then
    // clears the flag, and a second Reset skips the removal.
    if (m_start) {
        RemoveEventHandler(MessageType::BullFly, EventHandler::Of<MessageType::BullFly, &BullAi::Fly>(this));
    }
    Idle();
}
