/*
 * Wraps a toolkit label and keeps its registration in step: destruction takes the wrapper off its
 * list, so no dangling pointer stays there.
 */
#include "ui/UiLabel.h"

#include "services/LocalizationManager.h"
#include "ui/UiLabelList.h"

#include <stdexcept>

UiLabel::UiLabel(engine::Label* label) : m_label(label) {
    if (!label) {
        throw std::invalid_argument("a label wrapper needs a label");
    }
}

UiLabel::~UiLabel() {
    if (m_list) {
        m_list->RemoveLabel(*this);
    }
}

void UiLabel::UpdateLanguage() {
    m_label->SetFont(LocalizationManager::Instance()->GetFontName());
}
