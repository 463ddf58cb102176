// The little UFO of the loading screen: from where it starts it hops along a parabola
// towards its target, one sixth of the way each time it is told the loading moved on.
// Nothing tells it yet, so it hovers at its start point.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "frame/observers/MonoBehaviorObserver.h"

#include <glm/glm.hpp>

class LoaddingUfo final : public MonoBehaviorObserver {
public:
    static constexpr glm::vec3 StartPosition{-4.0f, 3.0f, 1.0f};
    static constexpr glm::vec3 TargetPosition{1.0f, -1.0f, 1.0f};
    // How far along x one frame carries it.
    static constexpr float Step = 0.1f;

    void Start() override;
    // While short of the aim, one step along the arc from the start to the target.
    void Update() override;
    // The loading moved on: the aim goes a sixth of the way further.
    void LoaddingNext();

    float AimX() const { return m_curTargetPosotionX; }

private:
    engine::Handle<engine::Transform> m_transform;
    glm::vec3 m_startPosition{StartPosition};
    glm::vec3 m_targetPosition{TargetPosition};
    float m_curTargetPosotionX = StartPosition.x;
};
