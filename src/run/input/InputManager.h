// Run manager 7: turns a finger (or the mouse) dragged left or right into the leader's
// sideways movement and tilt, releases a ready ability when the finger lifts and maps the
// platform's back key to a message. Ticked last by MainManager; the run flow calls OnFocus.
#pragma once

#include "engine/core/Handle.h"
#include "frame/config/InputConfig.h"
#include "run/BaseManager.h"
#include "run/input/InputState.h"

#include <glm/vec2.hpp>

namespace engine {
class Transform;
}

class InputManager final : public BaseManager {
public:
    // Degrees the leader leans towards a drag, the drag in pixels per frame beyond which it
    // leans, and the share of the way to that lean it turns per second.
    static constexpr float TiltAngle = 20.0f;
    static constexpr float TiltThreshold = 0.5f;
    static constexpr float TiltRate = 5.0f;
    // How far either side of the course's middle the drag takes the leader: off the ground
    // and the banks into the water beside them, never past that water.
    static constexpr float MaxSideReach = 16.0f;

    InputManager();

    void Awake() override { m_hasInit = false; }
    void Init() override;
    void Update() override;
    void Reset() override { m_hasInit = false; }

    // Play starts or resumes: the input starts afresh.
    void OnFocus();

    // The transform the drag steers (the queue's invisible leader).
    void SetLeaderTransform(engine::Transform* leader);
    const InputConfig& Config() const { return m_config; }

private:
    // The leader the drag steers this frame; null steers nothing.
    engine::Transform* LeaderTransform() const;
    bool CanControl() const;
    // Follows the steering setting (read every frame: the pause screen may change it mid-run
    // and nothing announces it).
    void ApplyHandleSetting();
    void ControllerMove(glm::vec2 touchPos);
    void EndTouch();
    void OnSwipeEnd();

    InputConfig m_config;
    InputState m_state;
    engine::Handle<engine::Transform> m_characterControllerTransform;
    glm::vec2 firstPressPosition{0.0f};
    bool isFirstPress = true;
};
