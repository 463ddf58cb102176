/*
 * Turns pointer events into listener calls and keeps the tint of up to two widgets in step with
 * the button's state. m_down records that a pointer-down was accepted and decides whether the
 * matching release is reported, while m_pressed drives the look. State changes end in ApplyLook,
 * which computes colours from the normal ones stored in Awake.
 */
#include "engine/widgets/Button.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Widget.h"

namespace engine {

void Button::SetEnabled(bool enabled) {
    if (enabled == m_interactable) {
        return;
    }
    m_interactable = enabled;
    if (!enabled) {
        m_pressed = false;
    }
    ApplyLook();
}

void Button::SetPressedColor(const glm::vec4& color) {
    m_pressedColor = color;
    ApplyLook();
}

void Button::SetDisabledColor(const glm::vec4& color) {
    m_disabledColor = color;
    ApplyLook();
}

void Button::Load(const FieldReader& fields) {
    m_interactable = fields.GetOr("IsEnabled", m_interactable);
    m_pressedColor = fields.GetOr("PressedColor", m_pressedColor);
    m_disabledColor = fields.GetOr("DisabledColor", m_disabledColor);
    m_targetPath = fields.GetOr("Target", m_targetPath);
    for (const FieldReader& binding : fields.Elements("OnClick")) {
        m_clickBindings.push_back(MethodBinding::Load(binding));
    }
    if (!m_clickBindings.empty()) {
        // Reads m_clickBindings at click time, so it uses the bindings as Awake has resolved them,
        // not copies made here.
        m_onClick = [this](GameObject&) {
            for (const MethodBinding& binding : m_clickBindings) {
                binding.Invoke();
            }
        };
    }
}

void Button::Awake() {
    for (MethodBinding& binding : m_clickBindings) {
        binding.Resolve(*GetGameObject());
    }
    GameObject* target = m_targetPath.empty() ? nullptr : GetGameObject()->FindChild(m_targetPath);
    const std::array<GameObject*, 2> owners{GetGameObject(), target};
    for (std::size_t i = 0; i < owners.size(); ++i) {
        Widget* widget = owners[i] ? owners[i]->GetComponent<Widget>() : nullptr;
        // The normal colour has to be stored before ApplyLook tints the widget, or the tint would
        // become part of it.
        m_tinted[i] = {widget, widget ? glm::vec3(widget->Color()) : glm::vec3(1.0f)};
    }
    ApplyLook();
}

void Button::RefreshNormalColors() {
    for (Tinted& tinted : m_tinted) {
        if (const Widget* widget = tinted.Target.Get()) {
            tinted.Normal = glm::vec3(widget->Color());
        }
    }
}

void Button::OnDisable() {
    m_down = false;
    if (m_pressed) {
        m_pressed = false;
        ApplyLook();
    }
}

// Starts from the stored normal colour, not the current one, so repeated presses do not darken the
// widget further: a red of 0.8 becomes 0.6 under a 0.75 tint and returns to 0.8. The disabled tint
// wins over the pressed one.
void Button::ApplyLook() {
    const glm::vec3 tint = !m_interactable ? glm::vec3(m_disabledColor)
                           : m_pressed     ? glm::vec3(m_pressedColor)
                                           : glm::vec3(1.0f);
    for (const Tinted& tinted : m_tinted) {
        if (Widget* widget = tinted.Target.Get()) {
            widget->SetColor(glm::vec4(tinted.Normal * tint, widget->Alpha()));
        }
    }
}

void Button::OnPointerDown() {
    m_down = m_interactable;
    if (m_down && m_onPointerDown) {
        m_onPointerDown(*GetGameObject());
    }
}

// Leaves m_down set, because OnPress(false) still tests it and then clears it; the release must
// therefore come after this call.
void Button::OnPointerUp() {
    if (m_down && m_onPointerUp) {
        m_onPointerUp(*GetGameObject());
    }
}

void Button::OnPress(bool pressed) {
    if (pressed && !m_interactable) {
        return;
    }
    // SetEnabled(false) during a press keeps m_down, so that release still reaches the listener;
    // OnDisable clears it, and the release stops here.
    if (!pressed && !m_down) {
        return;
    }
    if (!pressed) {
        m_down = false;
    }
    m_pressed = pressed;
    ApplyLook();
    if (m_onPress) {
        m_onPress(*GetGameObject(), pressed);
    }
}

void Button::OnClick() {
    if (m_interactable && m_onClick) {
        const Callback onClick = m_onClick; // the listener may replace itself
        onClick(*GetGameObject());
    }
}

} // namespace engine
