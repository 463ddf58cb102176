#include "ui/ScoreShareRecord.h"

#include "engine/core/GameObject.h"
#include "ui/ButtonParts.h"
#include "ui/RunScoreFacts.h"

ScoreShareRecord::ScoreShareRecord(engine::GameObject& row) : m_baseObject(&row) {
    row.SetActive(false);
}

void ScoreShareRecord::Update() {
    const bool show = RunScoreFacts::Read().HasRecordCache;
    if (show != m_show) {
        m_show = show;
        buttonparts::SetShown(m_baseObject, show);
    }
}
