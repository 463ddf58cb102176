// The steering choice of the pause screen: three buttons (the rows of its panel, in the
// order Low, Middle, High: they share the name "HandleChangeButton"), the one of the current setting
// disabled. It follows the settings record every tick; a stored value outside the three reads as Middle.
#pragma once

#include "data/HandleType.h"
#include "engine/core/Handle.h"

#include <array>

namespace engine {
class Button;
class PartScope;
} // namespace engine

class HandleSwitchComponent {
public:
    // Binds the three buttons of the panel's place.
    explicit HandleSwitchComponent(const engine::PartScope& panel);
    void Update();
    HandleType ShownHandleType() const { return m_showHandleType; }

private:
    static HandleType CurrentHandleType();
    void Draw();

    std::array<engine::Handle<engine::Button>, 3> m_handleButtonList;
    HandleType m_showHandleType = HandleType::Middle;
};
