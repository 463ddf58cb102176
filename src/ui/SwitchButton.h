// The base of the settings switches: a plain object over a button object that redraws
// the button's label (the dynamic label "Label", its slot 0 a common text) whenever the
// watched setting changes. OnOffSwitchButton adds the on/off icon of music and sound (the
// button's own sprite).
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class PartScope;
class Sprite;
} // namespace engine
class AutoCreateDynamicLabel;
enum class UiStaticLabelTextType;

class SwitchButton {
public:
    // Binds the label under the button's place.
    explicit SwitchButton(const engine::PartScope& button);
    virtual ~SwitchButton() = default;
    SwitchButton(const SwitchButton&) = delete;
    SwitchButton& operator=(const SwitchButton&) = delete;

    // Redraws when the watched setting differs from the one shown.
    virtual void Update() = 0;

protected:
    // The common text in slot 0 of the label; a language refresh re-texts it.
    void ShowText(UiStaticLabelTextType text);

    engine::Handle<AutoCreateDynamicLabel> m_buttonShowLabel;
};

class OnOffSwitchButton : public SwitchButton {
public:
    void Update() final;
    bool ShownState() const { return m_curState; }

protected:
    explicit OnOffSwitchButton(const engine::PartScope& button);
    // Reads the state and draws it; the subclass's constructor calls it.
    void Draw();
    virtual bool Watched() const = 0;

private:
    void Redraw();

    bool m_curState = false;
    engine::Handle<engine::Sprite> m_iconSprite;
};
