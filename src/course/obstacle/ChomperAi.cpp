/*
 * Turns the plant to face the leader, counts it once as passed and shuts its colliders when a
 * ChomperDead names it. The handler is added once, in the constructor, while the start, dead and
 * crossed flags follow a single spawn. Update waits for a leader before it starts, and death stops
 * the turning but not the pass count.
 */
#include "course/obstacle/ChomperAi.h"

#include "course/ai/CourseLeader.h"
#include "course/obstacle/ChomperCollider.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "frame/bus/NotificationUtil.h"
#include "run/state/RunStateManager.h"

#include <cmath>
#include <glm/trigonometric.hpp>

ChomperAi::ChomperAi(PrefabElement* element) : Ai(element) {
    ReadParts();
    AddEventHandler(MessageType::ChomperDead,
                    EventHandler::Of<MessageType::ChomperDead, &ChomperAi::Dead>(this));
}

void ChomperAi::UpdateObj(PrefabElement* element) {
    Ai::UpdateObj(element);
    ReadParts();
}

void ChomperAi::ReadParts() {
    // Flags and parts are cleared before the early returns, so a missing root or plant leaves an
    // empty collider list and SetColliders does nothing.
    m_start = false;
    m_dead = false;
    m_collider = nullptr;
    m_colliderList.clear();
    engine::Transform* root = Transform();
    if (root == nullptr) {
        return;
    }
    // TurnTowards takes its x and z angles from this pose, and Reset restores it whole.
    m_oriRotation = root->EulerAngles();
    if (root->ChildCount() < 2) {
        return;
    }
    engine::GameObject* plant = root->GetChild(1)->GetGameObject();
    m_collider = plant->GetComponent<ChomperCollider>();
    plant->GetComponentsInChildren<engine::SphereCollider>(m_colliderList, true);
}

void ChomperAi::SetColliders(bool enabled) {
    for (engine::SphereCollider* collider : m_colliderList) {
        collider->SetEnabled(enabled);
    }
}

void ChomperAi::Update() {
    engine::Transform* chomper = Transform();
    if (chomper == nullptr) {
        return;
    }
    if (!m_start) {
        m_controlTransform = CourseLeaderTransform();
        // The start flag is still false here, so the next tick looks for the leader again.
        if (m_controlTransform.Get() == nullptr) {
            return;
        }
        m_start = true;
        if (m_collider != nullptr) {
            m_collider->ObjectId = ObjectId;
        }
        // The flag is true until a start, which keeps an idle chomper from being counted; clearing
        // it here allows one count per start.
        m_hasCross = false;
    }
    const engine::Transform* leader = m_controlTransform.Get();
    if (leader == nullptr) {
        return;
    }
    if (!m_hasCross && IsBehindLeader(chomper, leader, CrossDistance)) {
        m_hasCross = true;
        RunStateManager::Current().Record->AddCrossObjectNum(TagType::Chomper);
    }
    if (!m_dead) {
        TurnTowards(leader->Position());
    }
}

// Faces the target about the vertical only: the rest pose's tilt stays as it was.
void ChomperAi::TurnTowards(const glm::vec3& target) {
    engine::Transform* chomper = Transform();
    const glm::vec3 to = target - chomper->Position();
    // A target straight above or below gives no heading, so the last yaw is kept.
    if (to.x == 0.0f && to.z == 0.0f) {
        return;
    }
    // The yaw runs from +z towards +x: a target along +z gives 0 degrees, one along +x gives 90.
    const float yaw = glm::degrees(std::atan2(to.x, to.z));
    chomper->SetEulerAngles({m_oriRotation.x, yaw, m_oriRotation.z});
}

void ChomperAi::Dead(ChomperDeadEventArgs& e) {
    if (e.ChomperId != ObjectId) {
        return;
    }
    m_dead = true;
    SetColliders(false);
    if (const engine::Transform* chomper = Transform()) {
        NotificationUtil::EffectAdd("chomperDeadEffect", chomper->Position(), chomper->Rotation(),
                                    DeadEffectTime, nullptr);
    }
}

void ChomperAi::Reset() {
    m_hasCross = true;
    m_start = false;
    m_dead = false;
    if (engine::Transform* chomper = Transform()) {
        chomper->SetEulerAngles(m_oriRotation);
    }
    // Undoes the switch-off in Dead, so a reused plant can be hit again.
    SetColliders(true);
}
