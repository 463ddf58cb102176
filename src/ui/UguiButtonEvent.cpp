/*
 * Ties a button's pointer-up to the shared press path of UiButtonEvent, so both kinds of button
 * sound and post alike. Load supplies the state fields, and Awake stores the name and installs the
 * listener.
 */
#include "ui/UguiButtonEvent.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Button.h"
#include "ui/UiButtonEvent.h"

void UguiButtonEvent::Load(const engine::FieldReader& fields) {
    HasState = fields.GetOr("HasState", HasState);
    StateArgs = fields.GetOr("StateArgs", StateArgs);
}

void UguiButtonEvent::Awake() {
    m_buttonName = GetGameObject()->Name();
    engine::Button* button = GetGameObject()->GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("UguiButtonEvent of '" + m_buttonName + "' has no Button on its object");
        return;
    }
    // The listener reads the fields at the press, so a later change to StateArgs counts.
    button->SetOnPointerUp([this](engine::GameObject&) { OnPointerUp(); });
}

void UguiButtonEvent::OnPointerUp() {
    UiButtonEvent::Press(m_buttonName, HasState, StateArgs);
}
