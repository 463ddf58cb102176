// The button event of the run display's panels: like UiButtonEvent, but the press
// counts when the finger lifts (pointer up), wherever it lifts.
#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class FieldReader;
}

class UguiButtonEvent final : public engine::Behaviour {
public:
    // "HasState", "StateArgs".
    void Load(const engine::FieldReader& fields);
    // Takes the object's name and listens to its button's pointer up.
    void Awake() override;
    void OnPointerUp();
    const std::string& ButtonName() const { return m_buttonName; }

    bool HasState = false;
    int StateArgs = -1;

private:
    std::string m_buttonName;
};
