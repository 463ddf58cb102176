// What a button of the screens does when pressed: it plays the click sound and posts the
// message that the button table gives for the button object's name, with the button's
// state when it carries one. Screens never call the game on a press.
#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

namespace engine {
class FieldReader;
class GameObject;
} // namespace engine

class UiButtonEvent final : public engine::Behaviour {
public:
    // The press of a button of that name: the click sound, then the post (nothing for a
    // name the button table does not hold).
    static void Press(std::string_view buttonName, bool hasState, int state);

    // "HasState", "StateArgs".
    void Load(const engine::FieldReader& fields);
    // Takes the object's name and becomes the click listener of its button.
    void Awake() override;
    void Click(engine::GameObject& buttonObj);
    const std::string& ButtonName() const { return m_buttonName; }

    bool HasState = false;
    // The state posted; some screens set it while they run.
    int StateArgs = -1;

private:
    std::string m_buttonName;
};
