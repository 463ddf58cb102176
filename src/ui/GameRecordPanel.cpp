/*
 * Swaps the record button for a language-specific tip by comparing the run view's recording flag
 * with a cached copy on each tick. BindParts has to come before Init, since Draw writes to the
 * objects bound there; after that OnUpdate redraws only on a change.
 */
#include "ui/GameRecordPanel.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"
#include "frame/types/LanguageType.h"
#include "services/LocalizationManager.h"
#include "ui/ButtonParts.h"
#include "ui/RunScreenView.h"

void GameRecordPanel::BindParts(const engine::PartScope& parts) {
    m_buttonBgObj = parts.Require<engine::GameObject>("RecordButtonBg");
    m_buttonObj = parts.Require<engine::GameObject>("RecordButton");
    m_tipObjCn = parts.Require<engine::GameObject>("RecordTipCn");
    m_tipObjEn = parts.Require<engine::GameObject>("RecordTipEn");
}

void GameRecordPanel::Init() {
    UguiPanel::Init();
    // Clearing the flag before drawing lets the first OnUpdate notice a recording that is already
    // running and switch to the tip.
    m_isRecord = false;
    Draw();
}

void GameRecordPanel::OnUpdate() {
    if (const bool recording = RunScreenView::Current().IsRecord; recording != m_isRecord) {
        m_isRecord = recording;
        Draw();
    }
}

void GameRecordPanel::Draw() {
    const bool chinese =
        LocalizationManager::Instance()->GetLanguageType() == static_cast<int>(LanguageType::SimpleChinese);
    buttonparts::SetShown(m_buttonObj, !m_isRecord);
    buttonparts::SetShown(m_buttonBgObj, !m_isRecord);
    buttonparts::SetShown(m_tipObjCn, m_isRecord && chinese);
    buttonparts::SetShown(m_tipObjEn, m_isRecord && !chinese);
}
