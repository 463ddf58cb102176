// A label that shows one of the text bank's common texts: the button captions and titles
// of the screens. Made by AutoCreateStaticLabel or by a screen; its text and font are set
// again on every language refresh.
#pragma once

#include "frame/types/UiStaticLabelTextType.h"
#include "ui/UiLabel.h"

class UiStaticLabel : public UiLabel {
public:
    UiStaticLabel(engine::Label* label, UiStaticLabelTextType staticTextType);

    // The font, then the bank's common text of the label's type.
    void UpdateLanguage() override;

    UiStaticLabelTextType StaticTextType() const { return m_staticTextType; }

private:
    UiStaticLabelTextType m_staticTextType;
};
