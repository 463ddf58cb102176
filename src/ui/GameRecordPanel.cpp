#include "ui/GameRecordPanel.h"

#include "engine/core/GameObject.h"
#include "frame/types/LanguageType.h"
#include "services/LocalizationManager.h"
#include "ui/ButtonParts.h"
#include "ui/RunScreenView.h"

void GameRecordPanel::Init() {
    UguiPanel::Init();
    m_buttonBgObj = buttonparts::ChildOf(m_baseObject, 0);
    m_buttonObj = buttonparts::ChildOf(m_baseObject, 1);
    m_tipObjCn = buttonparts::ChildOf(m_baseObject, 2);
    m_tipObjEn = buttonparts::ChildOf(m_baseObject, 3);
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
