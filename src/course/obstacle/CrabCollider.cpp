/*
 * Sorts a crab's contacts by tag into two outcomes. A ground edge only hands the body over to
 * physics, and Activity stays true so that the falling crab can still meet water or a crusher; the
 * other handled tags go through EndWithEffect, which shuts Activity, shows an effect and unloads
 * the element. The tag groups are tested in a fixed order and the first match wins. Remove is
 * static and takes the element, so CrabAi uses the same way out for crabs left behind.
 */
#include "course/obstacle/CrabCollider.h"

#include "course/package/PoolShelter.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/observers/SingletonLookup.h"
#include "pools/PoolManager.h"
#include "pools/SpawnPool.h"

#include <array>
#include <initializer_list>

namespace {

constexpr std::array<TagType, 6> Crushers = {
    TagType::Character,          TagType::Bull,    TagType::Crab, TagType::DinoRock,
    TagType::MonkeyBuffCollider, TagType::ItemBody};

bool AnyTag(const engine::Collider& other, std::initializer_list<TagType> tags) {
    for (const TagType tag : tags) {
        if (Util::TagCompare(other, tag)) {
            return true;
        }
    }
    return false;
}

} // namespace

void CrabCollider::Remove(PrefabElement* element) {
    if (element == nullptr) {
        return;
    }
    // The shelter is left before the unload, and also when no pool manager or Obstacle pool is
    // found.
    LeaveShelter(element);
    if (PoolManager* pools = PoolManager::Find()) {
        if (SpawnPool* pool = pools->GetSpawnPool(ObjectType::Obstacle)) {
            pool->Unload(element);
        }
    }
}

void CrabCollider::OnContact(engine::Collider* other) {
    if (!Activity || other == nullptr) {
        return;
    }
    if (Util::TagCompare(*other, TagType::GroundEdge)) {
        FallOffEdge();
        return;
    }
    if (AnyTag(*other, {TagType::WaterEdge, TagType::WaterHole})) {
        EndWithEffect("characterDropWaterEffect", DropWaterEffectTime, {-90.0f, 0.0f, 0.0f});
        return;
    }
    for (const TagType crusher : Crushers) {
        if (Util::TagCompare(*other, crusher)) {
            // The effect keeps the crab's heading and flips its x angle: 20, 90, 0 becomes -20,
            // 90, 0.
            const glm::vec3 euler = GetTransform()->EulerAngles();
            EndWithEffect("rockDeadEffectS", CrushEffectTime, {-euler.x, euler.y, euler.z});
            return;
        }
    }
    if (AnyTag(*other, {TagType::Meteor, TagType::Magma})) {
        EndWithEffect("rockDeadEffectS", CrushEffectTime, {0.0f, 0.0f, 90.0f});
    }
}

// The walk stops and the body, free but for its place along the course, is pushed outwards
// and down; the crab stays on the course until its AI returns it.
void CrabCollider::FallOffEdge() {
    // The parent's animator plays the walk, so it is stopped before the push; left running, it
    // could work against the physics.
    if (const engine::Transform* parent = GetTransform()->Parent()) {
        if (engine::Animator* animator = parent->GetGameObject()->GetComponent<engine::Animator>()) {
            animator->SetEnabled(false);
        }
    }
    engine::Rigidbody* body = GetGameObject()->GetComponent<engine::Rigidbody>();
    if (body == nullptr) {
        return;
    }
    // Replaces the whole set of constraints, so y, z and rotation come free and only x stays held.
    body->SetConstraints(engine::FreezePositionX);
    const glm::vec3 position = GetTransform()->Position();
    // At z 4 the sideways push is 300000, at z -4 it is -300000, so both point away from the
    // middle; the downward part is the same.
    const glm::vec3 force = position.z > 0.0f ? EdgeForce : glm::vec3(EdgeForce.x, EdgeForce.y, -EdgeForce.z);
    body->AddForceAtPosition(force, position);
}

void CrabCollider::EndWithEffect(const char* effect, float time, const glm::vec3& euler) {
    // Shut first, so a further contact returns early instead of adding a second effect or
    // unloading the element twice.
    Activity = false;
    NotificationUtil::EffectAdd(effect, GetTransform()->Position(), engine::Transform::FromEuler(euler), time,
                                nullptr);
    Remove(ParentPrefabElement);
}
