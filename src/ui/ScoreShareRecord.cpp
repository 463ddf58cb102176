/*
 * Follows the run view's record cache flag, touching the row only when the flag differs from the
 * state last applied.
 */
#include "ui/ScoreShareRecord.h"

#include "engine/core/GameObject.h"
#include "ui/ButtonParts.h"
#include "ui/RunScreenView.h"

ScoreShareRecord::ScoreShareRecord(engine::GameObject& row) : m_baseObject(&row) {
    row.SetActive(false);
}

void ScoreShareRecord::Update() {
    const bool show = RunScreenView::Current().HasRecordCache;
    if (show != m_show) {
        m_show = show;
        buttonparts::SetShown(m_baseObject, show);
    }
}
