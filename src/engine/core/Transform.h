// Position, rotation and scale of a game object, and its place in the hierarchy.
// Every game object has exactly one, created with it. World values are derived from the
// parent chain when first read after a change and kept until the transform or an ancestor
// changes again; euler angles use the engine's Z-then-X-then-Y order, in degrees.
#pragma once

#include "engine/core/Component.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class Transform;

// Something that keeps values derived from one transform's world pose (a collider's world
// shape) and must hear when they go stale. Watchers add themselves to their transform.
class TransformWatcher {
public:
    // The world pose changed; told once, then not again until the pose has been read.
    virtual void OnWorldPoseChanged() = 0;
    // The transform or an ancestor changed parent, or something asked through
    // Transform::NotifyHierarchyChanged (a body joined or left the subtree).
    virtual void OnHierarchyChanged() = 0;

protected:
    TransformWatcher() = default;
    ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* m_nextWatcher = nullptr;
};

class Transform final : public Component {
public:
    Transform();
    ~Transform() override;

    const glm::vec3& LocalPosition() const { return m_localPosition; }
    const glm::quat& LocalRotation() const { return m_localRotation; }
    const glm::vec3& LocalScale() const { return m_localScale; }
    void SetLocalPosition(const glm::vec3& position) {
        m_localPosition = position;
        MarkStale();
    }
    void SetLocalRotation(const glm::quat& rotation) {
        m_localRotation = rotation;
        MarkStale();
    }
    void SetLocalScale(const glm::vec3& scale) {
        m_localScale = scale;
        MarkStale();
    }
    glm::vec3 LocalEulerAngles() const { return ToEuler(m_localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    glm::vec3 Position() const { return Pose().Position; }
    glm::quat Rotation() const { return Pose().Rotation; }
    glm::vec3 LossyScale() const { return Pose().Scale; }
    glm::vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    void Translate(const glm::vec3& worldOffset) { SetPosition(Position() + worldOffset); }

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const { return Pose().Matrix; }
    glm::vec3 TransformPoint(const glm::vec3& local) const {
        return glm::vec3(Pose().Matrix * glm::vec4(local, 1.0f));
    }
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

    Transform* Parent() const { return m_parent; }
    // Moves this transform under a new parent (null: to the root), appended as the
    // last child; keeps the world pose unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* ancestor) const;
    Transform* Root();

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return m_children; }
    // Room for `count` children in all, so that attaching up to that many allocates nothing;
    // a parent that takes pooled copies makes room for them before a frame needs it.
    void ReserveChildren(int count) { m_children.reserve(static_cast<std::size_t>(std::max(count, 0))); }
    int ChildCapacity() const { return static_cast<int>(m_children.capacity()); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A descendant by name ("Panel") or by path of names ("Panel/Button"); null if absent.
    Transform* Find(std::string_view path) const;

    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);
    // Tells the watchers of this transform and of every descendant that the hierarchy changed.
    void NotifyHierarchyChanged();

    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& rotation);

private:
    friend class World;

    // The world pose, valid while m_worldStale is false. A stale transform has only stale
    // descendants, so marking a subtree stops at the first one already stale.
    struct WorldPose {
        glm::mat4 Matrix{1.0f};
        glm::vec3 Position{0.0f};
        glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 Scale{1.0f};
    };

    const WorldPose& Pose() const {
        if (m_worldStale) {
            RefreshPose();
        }
        return m_world;
    }
    void RefreshPose() const;
    void MarkStale() {
        if (!m_worldStale) {
            MarkSubtreeStale();
        }
    }
    void MarkSubtreeStale();
    std::size_t SiblingCount() const;
    void DetachFromParent();

    // What a frame's updates write comes first, in the line that holds the component's own
    // fields; the derived world pose, read by drawing and physics, comes last.
    mutable bool m_worldStale = true;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    Transform* m_parent = nullptr;
    TransformWatcher* m_watchers = nullptr;
    std::vector<Transform*> m_children;
    mutable WorldPose m_world;
};

} // namespace engine
