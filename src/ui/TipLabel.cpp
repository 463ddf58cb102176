/*
 * Paces the tips with one timestamp: Update compares the clock with it, draws a tip once the wait
 * is over and stamps the new time. FirstShow and UpdateLanguage never draw a tip themselves; they
 * blank the text and move the timestamp to set when Update acts.
 */
#include "ui/TipLabel.h"

#include "engine/time/Random.h"
#include "frame/CustomTimeManager.h"
#include "frame/GlobalLongConst.h"
#include "services/LocalizationManager.h"
#include "ui/UiManager.h"

TipLabel::TipLabel(engine::Label* tipLabel) : UiLabel(tipLabel) {
    m_label->SetText("");
    UiManager::Instance()->AddLabel(*this);
}

void TipLabel::Update() {
    const std::int64_t now = CustomTimeManager::GetCurTime();
    if (now > m_lastShowTime + 2 * GlobalLongConst::TimeTransParaTwiceSec) {
        m_lastShowTime = now;
        // The last id is not kept, so the same tip can come twice in a row.
        const int id = engine::Random::Get().Range(0, TipCount);
        m_label->SetText(LocalizationManager::Instance()->CurTextBank().GetTipText(id));
    }
}

void TipLabel::FirstShow() {
    m_label->SetText("");
    // Dated three seconds back, the four-second wait has one second left.
    m_lastShowTime = CustomTimeManager::GetCurTime() - 3 * GlobalLongConst::TimeTransParaSec;
}

void TipLabel::UpdateLanguage() {
    UiLabel::UpdateLanguage();
    m_lastShowTime = CustomTimeManager::GetCurTime();
    m_label->SetText("");
}
