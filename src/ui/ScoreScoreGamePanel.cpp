/*
 * Switches the row off at construction, and again in Update if the shown flag is set, clearing the
 * flag first.
 */
#include "ui/ScoreScoreGamePanel.h"

#include "engine/core/GameObject.h"
#include "ui/ButtonParts.h"

ScoreScoreGamePanel::ScoreScoreGamePanel(engine::GameObject& row) : m_baseObject(&row) {
    row.SetActive(false);
}

void ScoreScoreGamePanel::Update() {
    if (m_show) {
        m_show = false;
        buttonparts::SetShown(m_baseObject, false);
    }
}
