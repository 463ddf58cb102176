/*
 * Turns a button press into a sound and a posted message. Awake stores the object's name and
 * installs a listener that ends in Press, which is static so that other button components can
 * share it.
 */
#include "ui/UiButtonEvent.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Button.h"
#include "frame/bus/NotificationUtil.h"

void UiButtonEvent::Press(std::string_view buttonName, bool hasState, int state) {
    // Played before the name is looked at, so a button without a message still clicks.
    NotificationUtil::PlayButtonClickSound();
    if (hasState) {
        NotificationUtil::ButtonClickWithState(buttonName, state);
    } else {
        NotificationUtil::ButtonClick(buttonName);
    }
}

void UiButtonEvent::Load(const engine::FieldReader& fields) {
    // A field left out of the data keeps the member's present value.
    HasState = fields.GetOr("HasState", HasState);
    StateArgs = fields.GetOr("StateArgs", StateArgs);
}

void UiButtonEvent::Awake() {
    m_buttonName = GetGameObject()->Name();
    engine::Button* button = GetGameObject()->GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("UiButtonEvent of '" + m_buttonName + "' has no Button on its object");
        return;
    }
    // State and name are read from the component at the click, so a StateArgs set by a screen
    // takes effect at the next press.
    button->SetOnClick([this](engine::GameObject& buttonObj) { Click(buttonObj); });
}

void UiButtonEvent::Click(engine::GameObject& /*buttonObj*/) {
    Press(m_buttonName, HasState, StateArgs);
}
