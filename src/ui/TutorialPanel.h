// The hub tutorial's pointer: an animated hand ("Hand") and a message ("Message", a label
// object with an AutoCreateDynamicLabel) that the main hub screen places over the start
// character or the select button. Hidden, the hand is parked off screen and the message off.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class PartScope;
} // namespace engine
class UiDynamicLabel;

class TutorialPanel {
public:
    // Where the hand waits while the panel is hidden, in canvas units.
    static constexpr glm::vec3 ParkedPosition{3000.0f, 3000.0f, 0.0f};

    // Binds the hand and the message under the pointer's place; parks the hand.
    explicit TutorialPanel(const engine::PartScope& pointer);

    // Shows the panel when hidden; on every call the message becomes tutorial text `index`.
    void Show(int index);
    // While shown, the hand's local position (canvas units).
    void Update(const glm::vec3& position);
    // While shown, the hand's world position.
    void UpdateGlobal(const glm::vec3& position);
    void Hide();

    bool IsShow() const { return m_show; }

private:
    engine::Handle<engine::Transform> m_animatorTransform;
    engine::Handle<engine::GameObject> m_messageLabelObj;
    UiDynamicLabel* m_messageLabel = nullptr;
    bool m_show = false;
};
