/*
 * Makes one dynamic label wrapper per component on first request and registers that same wrapper
 * when the component starts.
 */
#include "ui/AutoCreateDynamicLabel.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "ui/UiManager.h"
#include "ui/WrappedLabel.h"

void AutoCreateDynamicLabel::Load(const engine::FieldReader& fields) {
    Config.Load(fields.Child("Config"));
}

UiDynamicLabel& AutoCreateDynamicLabel::AutoCreateUiLabel() {
    // Whichever comes first, a screen or Start, creates it; Config must be loaded by then.
    if (!m_autoCreateUiLabel) {
        m_autoCreateUiLabel = std::make_unique<UiDynamicLabel>(&WrappedLabel(*this), Config);
    }
    return *m_autoCreateUiLabel;
}

void AutoCreateDynamicLabel::Start() {
    UiManager::Instance()->AddLabel(AutoCreateUiLabel());
}
