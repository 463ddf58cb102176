/*
 * Keeps a handle to the trigger found on the holder; while that handle is empty, ReArm does
 * nothing.
 */
#include "course/package/NearTrigger.h"

#include "course/package/PackageParts.h"

void NearTrigger::Read(engine::Transform* holder, const PrefabElement& element) {
    m_collider = packageparts::Part<NearTriggerCollider>(holder, element, "NearTriggerCollider");
}

void NearTrigger::ReArm() {
    if (NearTriggerCollider* collider = m_collider.Get()) {
        collider->ReArm();
    }
}
