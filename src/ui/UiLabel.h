// The base of the game's label wrappers: it holds a toolkit label and gives it the font
// that the text bank's language needs. Screens and the auto-create components make the
// wrappers and register them with the label list, which refreshes them on a language change.
#pragma once

#include "engine/core/Handle.h"
#include "engine/widgets/Label.h"

class UiLabelList;

class UiLabel {
public:
    // `label` must be live; a wrapper of a label that has gone fails when it is refreshed.
    explicit UiLabel(engine::Label* label);
    virtual ~UiLabel();
    UiLabel(const UiLabel&) = delete;
    UiLabel& operator=(const UiLabel&) = delete;

    // Sets the font of the current language: the second font for traditional Chinese,
    // Russian and Japanese, the default font for the others.
    virtual void UpdateLanguage();

    engine::Label& GetLabel() const { return *m_label; }

protected:
    engine::Handle<engine::Label> m_label;

private:
    friend class UiLabelList;
    // The list this wrapper is registered with, or null.
    UiLabelList* m_list = nullptr;
};
