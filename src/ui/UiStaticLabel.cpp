/*
 * Sets the font through the base class, then looks the text up again by type in the current bank.
 */
#include "ui/UiStaticLabel.h"

#include "services/LocalizationManager.h"

UiStaticLabel::UiStaticLabel(engine::Label* label, UiStaticLabelTextType staticTextType)
    : UiLabel(label), m_staticTextType(staticTextType) {}

void UiStaticLabel::UpdateLanguage() {
    UiLabel::UpdateLanguage();
    m_label->SetText(LocalizationManager::Instance()->CurTextBank().GetStaticLabelText(m_staticTextType));
}
