/*
 * Stores local poses in a tree and derives world poses from them on demand. A change marks the
 * transform and its descendants stale and tells their watchers; the next world read refreshes
 * stale ancestors first, then caches the result. World-space setters convert into the parent's
 * space and pass through the local setters, so those do the marking. Parent and child links are
 * plain pointers that must be changed together.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// Brings an angle into [0, 360). fmod keeps the sign, so -90 gains a turn and becomes 270, while
// 725 becomes 5.
float NormalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    // A tiny negative such as -1e-6 rounds to exactly 360 once the turn is added, so it is folded
    // to 0.
    return d >= 360.0f ? 0.0f : d;
}

} // namespace

Transform::Transform() = default;

Transform::~Transform() {
    DetachFromParent();
    for (Transform* child : m_children) {
        child->m_parent = nullptr;
        child->MarkStale();
    }
}

// Scale acts first, then rotation, then translation: at position (1, 0, 0) with scale 2 and no
// rotation, local (1, 0, 0) lands at (3, 0, 0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), m_localPosition);
    m *= glm::mat4_cast(m_localRotation);
    return glm::scale(m, m_localScale);
}

void Transform::RefreshPose() const {
    if (m_parent) {
        // Pose refreshes a stale parent first, recursively, so no fresh transform ends up below a
        // stale one.
        const WorldPose& parent = m_parent->Pose();
        m_world.Matrix = parent.Matrix * LocalMatrix();
        m_world.Position = glm::vec3(parent.Matrix * glm::vec4(m_localPosition, 1.0f));
        m_world.Rotation = parent.Rotation * m_localRotation;
        // Multiplied per axis without regard to rotation, so a shear under a rotated, unevenly
        // scaled parent shows only in the matrix.
        m_world.Scale = parent.Scale * m_localScale;
    } else {
        m_world.Matrix = LocalMatrix();
        m_world.Position = m_localPosition;
        m_world.Rotation = m_localRotation;
        m_world.Scale = m_localScale;
    }
    m_worldStale = false;
}

void Transform::MarkSubtreeStale() {
    // Set before the watchers run, so one that moves this transform without reading its pose
    // starts no second round.
    m_worldStale = true;
    for (TransformWatcher* w = m_watchers; w; w = w->m_nextWatcher) {
        w->OnWorldPoseChanged();
    }
    for (Transform* child : m_children) {
        child->MarkStale();
    }
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
    SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A parent from this transform's own subtree would close a loop, and walks up the chain such
    // as Root would not end.
    if (parent == m_parent || parent == this || (parent && parent->IsChildOf(this))) {
        return;
    }
    // Read while the old parent is still linked, because detaching makes these values stale.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    // A transform that becomes a root keeps the scene of the tree it left.
    Scene* scene = GetGameObject()->GetScene();
    DetachFromParent();
    m_parent = parent;
    if (!parent) {
        GetGameObject()->m_scene = scene;
    }
    if (parent) {
        parent->m_children.push_back(this);
    }
    // A former root was not marked by DetachFromParent, so its cached pose must be dropped here.
    MarkStale();
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent scale of 2 gives local 3. An axis where the parent's scale
        // is 0 keeps the world value instead of dividing.
        SetLocalScale(glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                parentScale.z != 0 ? scale.z / parentScale.z : scale.z));
    }
    NotifyHierarchyChanged();
    GetGameObject()->OnParentChanged();
}

void Transform::DetachFromParent() {
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        m_parent = nullptr;
        MarkStale();
    }
}

// The list runs through the watchers themselves and needs no allocation. A watcher can therefore
// be in one list at a time, and only once.
void Transform::AddWatcher(TransformWatcher& watcher) {
    watcher.m_nextWatcher = m_watchers;
    m_watchers = &watcher;
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // `link` is the pointer that leads to the current watcher, so the head is unlinked like any
    // other.
    for (TransformWatcher** link = &m_watchers; *link; link = &(*link)->m_nextWatcher) {
        if (*link == &watcher) {
            *link = watcher.m_nextWatcher;
            watcher.m_nextWatcher = nullptr;
            return;
        }
    }
}

void Transform::NotifyHierarchyChanged() {
    for (TransformWatcher* w = m_watchers; w; w = w->m_nextWatcher) {
        w->OnHierarchyChanged();
    }
    for (Transform* child : m_children) {
        child->NotifyHierarchyChanged();
    }
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_parent) {
        t = t->m_parent;
    }
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return m_children[static_cast<std::size_t>(index)];
}

std::size_t Transform::SiblingCount() const {
    return m_parent ? m_parent->m_children.size() : 1;
}

int Transform::SiblingIndex() const {
    if (!m_parent) {
        return 0;
    }
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) {
        return;
    }
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped to the list without this transform: among four siblings, index 3 or more means last.
    const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(clamped), this);
}

// Takes one name per round and follows the first child that bears it, without backtracking: if
// only the second of two "Panel" children has a "Button", "Panel/Button" gives null. An empty path
// gives null too.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->m_children) {
            if (child->GetGameObject()->Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// Rotation about Z, then X, then Y (q = qy * qx * qz), angles in degrees.
glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

// x comes from asin and so lies within 90 degrees of zero before normalizing; (100, 0, 0) comes
// back as the equal rotation (80, 180, 180).
glm::vec3 Transform::ToEuler(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]; for R = Ry Rx Rz: R12 = -sin x, R02 / R22 = tan y, R10 / R11 = tan z.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Only at the pole itself (cos x = 0) are y and z one rotation.
    if (std::hypot(m[2][0], m[2][2]) > 1e-6f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // z stays 0 and y takes the whole turn: (90, 30, 10) comes back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)),
            NormalizeDegrees(glm::degrees(z))};
}

} // namespace engine
