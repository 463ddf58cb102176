/*
 * Keeps a copy's first pose and a handle to its rigid body, and switches that body between held
 * and loose. Read or ReadBody has to come first, since Free and Freeze do nothing while the handle
 * is empty.
 */
#include "course/package/TreePose.h"

#include "course/package/PackageParts.h"
#include "pools/PrefabElement.h"

namespace {

constexpr std::uint32_t FreezeAll =
    engine::FreezePositionX | engine::FreezePositionY | engine::FreezePositionZ | engine::FreezeRotation;

} // namespace

void TreePose::Read(const PrefabElement& element) {
    if (const engine::Transform* copy = element.CacheTransform.Get()) {
        m_localPosition = copy->LocalPosition();
        // Position is kept local but rotation in world space; Restore writes each back through the
        // matching setter, so the two methods have to change together.
        m_rotation = copy->Rotation();
    }
    ReadBody(element);
}

void TreePose::ReadBody(const PrefabElement& element) {
    m_body = packageparts::Part<engine::Rigidbody>(element.CacheTransform.Get(), element, "Rigidbody");
    Freeze();
}

void TreePose::Free() {
    if (engine::Rigidbody* body = m_body.Get()) {
        body->SetConstraints(engine::FreezeNone);
    }
}

void TreePose::Freeze() {
    if (engine::Rigidbody* body = m_body.Get()) {
        body->SetConstraints(FreezeAll);
        // Clearing both velocities keeps a knocked tree from carrying its old motion into the next
        // spawn, when Free lifts the constraints.
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
}

void TreePose::Restore(const PrefabElement& element) {
    Freeze();
    if (engine::Transform* copy = element.CacheTransform.Get()) {
        copy->SetRotation(m_rotation);
        copy->SetLocalPosition(m_localPosition);
    }
}
