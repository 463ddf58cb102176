// A pressable UI object: on an object with a BoxCollider2D, it turns the UI camera's
// clicks, presses and pointer down/up into the callbacks screens set, and shows whether
// it can be pressed by tinting the widget on its object (and a target child).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/MethodBinding.h"
#include "engine/widgets/PointerReceiver.h"

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

class FieldReader;
class GameObject;
class Widget;

class Button final : public Behaviour, public PointerReceiver {
public:
    using Callback = std::function<void(GameObject&)>;
    using PressCallback = std::function<void(GameObject&, bool)>;

    // Whether the button can be pressed. This is not the component's enabled flag
    // (Behaviour::SetEnabled), which switches the component off altogether.
    bool IsEnabled() const { return m_interactable; }
    void SetEnabled(bool enabled);
    bool IsPressed() const { return m_pressed; }

    // The tints multiply the red, green and blue of each tinted widget's own colour;
    // alpha stays the widget's, so fades keep working on buttons.
    const glm::vec4& PressedColor() const { return m_pressedColor; }
    void SetPressedColor(const glm::vec4& color);
    const glm::vec4& DisabledColor() const { return m_disabledColor; }
    void SetDisabledColor(const glm::vec4& color);

    // The click listener; setting one replaces any other, also the bindings of a layout.
    void SetOnClick(Callback onClick) { m_onClick = std::move(onClick); }
    void SetOnPress(PressCallback onPress) { m_onPress = std::move(onPress); }
    void SetOnPointerDown(Callback onDown) { m_onPointerDown = std::move(onDown); }
    void SetOnPointerUp(Callback onUp) { m_onPointerUp = std::move(onUp); }

    // "IsEnabled", "PressedColor" and "DisabledColor" [r, g, b, a], "Target" (a child
    // path whose widget is tinted too), "OnClick" (method bindings called in order on a
    // click, the button's click listener until code sets another).
    void Load(const FieldReader& fields);

    // Takes the tinted widgets and their colours as they are when the object wakes, and
    // resolves the click bindings.
    void Awake() override;
    // Takes the tinted widgets' current colours as their normal ones, after a script
    // recoloured them (call while the button shows its normal look).
    void RefreshNormalColors();
    // A button switched off mid-press forgets the press: it comes back unpressed, and the
    // finger's release, which it no longer hears, calls nothing.
    void OnDisable() override;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPress(bool pressed) override;
    void OnClick() override;

private:
    struct Tinted {
        Handle<Widget> Target;
        glm::vec3 Normal{1.0f};
    };

    void ApplyLook();

    bool m_interactable = true;
    bool m_pressed = false;
    // Whether the current finger's pointer-down was taken, so its pointer-up is too.
    bool m_down = false;
    glm::vec4 m_pressedColor{0.75f, 0.75f, 0.75f, 1.0f};
    glm::vec4 m_disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::string m_targetPath;
    std::array<Tinted, 2> m_tinted;
    std::vector<MethodBinding> m_clickBindings;
    Callback m_onClick;
    PressCallback m_onPress;
    Callback m_onPointerDown;
    Callback m_onPointerUp;
};

} // namespace engine
