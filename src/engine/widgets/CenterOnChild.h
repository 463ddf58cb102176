// Snaps a scrolled list to its items: on a scroll view's content, it springs the content
// (on unscaled time) until a chosen child sits at the panel's centre; the scroll view asks
// it for the nearest item after a drag, and screens read which item is centred.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <functional>
#include <glm/glm.hpp>

namespace engine {

class FieldReader;
class GameObject;
class Transform;

class CenterOnChild final : public Behaviour {
public:
    using Callback = std::function<void(GameObject&)>;

    // Makes `target` (a child of the content) the centred object at once and starts the
    // spring that brings it to the centre; the on-centre callback hears of it at once.
    void CenterOn(Transform* target);
    // Centres the active child nearest the panel's centre (nothing when there is none).
    void Recenter();
    GameObject* CenteredObject() const;
    // The centred object's child index in the content, or -1.
    int CenteredIndex() const;
    bool IsSpringing() const { return m_springing; }
    // Drops the spring where the content is (a drag took over).
    void Stop() { m_springing = false; }
    void SetOnCenter(Callback onCenter) { m_onCenter = std::move(onCenter); }

    // "SpringStrength" (per second).
    void Load(const FieldReader& fields);
    void Update() override;

private:
    // The offset in the panel's space that takes a point of the content to the centre,
    // along the scroll axis only when there is a scroll view.
    glm::vec3 OffsetToCentre(const Transform& item) const;

    float m_springStrength = 8.0f;
    Handle<GameObject> m_centered;
    glm::vec3 m_target{0.0f};
    bool m_springing = false;
    Callback m_onCenter;
};

} // namespace engine
