/*
 * Splits a remaining time into hours, minutes and seconds in slots 0 to 2 of one dynamic label,
 * then redraws it once. Updates are ignored while hidden.
 */
#include "ui/TimeCountDownLabel.h"

#include "frame/GlobalLongConst.h"
#include "ui/AutoCreateDynamicLabel.h"

#include <stdexcept>

namespace {

// Throws for a null object or one without the component, so a constructed count-down has both and
// the methods below use them without a test.
AutoCreateDynamicLabel* DynamicLabelOn(engine::GameObject* obj) {
    auto* creator = obj ? obj->GetComponent<AutoCreateDynamicLabel>() : nullptr;
    if (!creator) {
        throw std::invalid_argument("a count-down needs an object with an AutoCreateDynamicLabel");
    }
    creator->AutoCreateUiLabel();
    return creator;
}

} // namespace

TimeCountDownLabel::TimeCountDownLabel(engine::GameObject* obj)
    : m_baseObject(obj), m_dynamicLabel(DynamicLabelOn(obj)) {}

void TimeCountDownLabel::Update(std::int64_t lastTime) {
    if (!m_show) {
        return;
    }
    UiDynamicLabel& label = m_dynamicLabel->AutoCreateUiLabel();
    // Hours are not wrapped, so 25 hours show as 25, while minutes and seconds keep the remainder
    // of 60. A time of 3725 seconds gives 1, 62 % 60 = 2 and 3725 % 60 = 5; any part of a second
    // is dropped.
    label.UpdateDynamicLabel(0, static_cast<int>(lastTime / GlobalLongConst::TimeTransParaHour));
    label.UpdateDynamicLabel(1, static_cast<int>(lastTime / GlobalLongConst::TimeTransParaMin % 60));
    label.UpdateDynamicLabel(2, static_cast<int>(lastTime / GlobalLongConst::TimeTransParaSec % 60));
    label.Update();
}

void TimeCountDownLabel::Show() {
    if (!m_show) {
        m_show = true;
        m_baseObject->SetActive(true);
    }
}

void TimeCountDownLabel::Hide() {
    if (m_show) {
        m_show = false;
        m_baseObject->SetActive(false);
    }
}
