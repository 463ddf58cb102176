/*
 * Checks a caption key when the component loads and turns it into a registered static label when
 * it starts.
 */
#include "ui/AutoCreateStaticLabel.h"

#include "engine/assets/FieldReader.h"
#include "frame/GlobalStringConst.h"
#include "ui/UiManager.h"
#include "ui/WrappedLabel.h"

void AutoCreateStaticLabel::Load(const engine::FieldReader& fields) {
    StaticLabelTextKey = fields.Get<std::string>("StaticLabelTextKey");
    // Rejecting an unknown key here names the faulty field and keeps the at() in Start from
    // throwing.
    if (!GlobalStringConst::StaticLabelTextDic.contains(StaticLabelTextKey)) {
        fields.Fail("StaticLabelTextKey", "'" + StaticLabelTextKey + "' is not a static label key");
    }
}

void AutoCreateStaticLabel::Start() {
    m_autoCreateUiLabel = std::make_unique<UiStaticLabel>(
        &WrappedLabel(*this), GlobalStringConst::StaticLabelTextDic.at(StaticLabelTextKey));
    UiManager::Instance()->AddLabel(*m_autoCreateUiLabel);
}
