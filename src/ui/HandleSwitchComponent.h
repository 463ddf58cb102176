// The steering choice of the pause screen: three buttons (children 0, 1 and 2 of its
// panel, for Low, Middle and High), the one of the current setting disabled. It follows
// the settings record every tick; a stored value outside the three reads as Middle.
#pragma once

#include "data/HandleType.h"
#include "engine/core/Handle.h"

#include <array>

namespace engine {
class Button;
class GameObject;
} // namespace engine

class HandleSwitchComponent {
public:
    explicit HandleSwitchComponent(engine::GameObject& panel);
    void Update();
    HandleType ShownHandleType() const { return m_showHandleType; }

private:
    static HandleType CurrentHandleType();
    void Draw();

    std::array<engine::Handle<engine::Button>, 3> m_handleButtonList;
    HandleType m_showHandleType = HandleType::Middle;
};
