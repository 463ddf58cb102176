/*
 * Draws one mission slot and whether its mission can be changed for coins. Update is called with
 * the slot's mission id and compares it, the progress and the coin balance with the values last
 * drawn, so an unchanged frame touches no label or button. A new id picks one of two labels
 * through ShowGoalLabel and fills both through StoreTexts; a language change refills them for the
 * same id.
 */
#include "ui/MissionItem.h"

#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/MissionData.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PartBinder.h"
#include "services/LocalizationManager.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"
#include "ui/UiButtonEvent.h"

namespace {

const MissionElementData* MissionOf(int id) {
    return DataManager::Instance()->GetMissionData()->GetMissionElementData(id);
}

// Null when the label is gone, which callers test for and then skip the text.
UiDynamicLabel* TextOf(const engine::Handle<AutoCreateDynamicLabel>& label) {
    AutoCreateDynamicLabel* creator = label.Get();
    return creator ? &creator->AutoCreateUiLabel() : nullptr;
}

} // namespace

MissionItem::MissionItem(const engine::PartScope& row, int index)
    : m_gameObject(row.Object()), m_hasGoalLabelObj(row.Require<engine::GameObject>("DescribeLabel1")),
      m_noGoalLabelObj(row.Require<engine::GameObject>("DescribeLabel2")),
      m_hasGoalDescribeLabel(buttonparts::DynamicLabel(row, "DescribeLabel1")),
      m_noGoalDescribeLabel(buttonparts::DynamicLabel(row, "DescribeLabel2")),
      m_changeCostLabel(buttonparts::DynamicLabel(row, "MissionChangeButton/Cost")),
      m_changeButton(row.Require<engine::Button>("MissionChangeButton")) {
    if (UiButtonEvent* press = row.Require<UiButtonEvent>("MissionChangeButton")) {
        press->HasState = true;
        press->StateArgs = index;
    }
    buttonparts::ShowValue(m_changeCostLabel, DataBalance::Instance()->Config.MissionChangePrice);
    // These states match the starting m_showGoalLabel, m_show and m_canChangeButton, since Update
    // acts only on a difference from them.
    buttonparts::SetShown(m_hasGoalLabelObj, false);
    buttonparts::SetShown(m_noGoalLabelObj, true);
    buttonparts::SetShown(m_gameObject, false);
    if (engine::Button* change = m_changeButton.Get()) {
        change->SetEnabled(true);
    }
}

void MissionItem::Update(int curShowMissionId) {
    const bool show = curShowMissionId >= 0;
    if (show != m_show) {
        m_show = show;
        buttonparts::SetShown(m_gameObject, show);
    }
    // m_missionId survives hiding, so a row shown again with the same id keeps its texts and only
    // catches up on progress and coins.
    if (!show) {
        return;
    }
    const MissionElementData* mission = MissionOf(curShowMissionId);
    if (!mission) {
        return;
    }
    if (curShowMissionId != m_missionId) {
        // Set before StoreTexts, which reads the id from the member.
        m_missionId = curShowMissionId;
        ShowGoalLabel(mission->LifeCycle == MissionLifeCycle::WholeTime);
        StoreTexts();
        // StoreTexts has just written this progress, so the check below does not write it again in
        // the same frame.
        m_lastShowCurGoal = mission->GetCurGoalState();
    }
    if (m_showGoalLabel) {
        const int curGoal = mission->GetCurGoalState();
        if (curGoal != m_lastShowCurGoal) {
            m_lastShowCurGoal = curGoal;
            if (UiDynamicLabel* label = TextOf(m_hasGoalDescribeLabel)) {
                label->UpdateDynamicLabel(1, curGoal);
                label->Update();
            }
        }
    }
    // Coins equal to the price are enough: at a price of 100, 100 coins enable the button and 99
    // disable it.
    const bool canChange = DataManager::Instance()->GetRecordData()->GlobalCoinNum() >=
                           DataBalance::Instance()->Config.MissionChangePrice;
    if (canChange != m_canChangeButton) {
        m_canChangeButton = canChange;
        if (engine::Button* change = m_changeButton.Get()) {
            change->SetEnabled(canChange);
        }
    }
}

void MissionItem::ShowGoalLabel(bool showGoal) {
    if (showGoal == m_showGoalLabel) {
        return;
    }
    m_showGoalLabel = showGoal;
    buttonparts::SetShown(m_hasGoalLabelObj, showGoal);
    buttonparts::SetShown(m_noGoalLabelObj, !showGoal);
}

void MissionItem::StoreTexts() {
    const MissionElementData* mission = MissionOf(m_missionId);
    if (!mission) {
        return;
    }
    const std::string& text = LocalizationManager::Instance()->CurTextBank().GetTaskDescribe(m_missionId);
    // Slot 0 takes the text, 1 the progress and 2 the goal; Update later rewrites slot 1 alone.
    if (UiDynamicLabel* label = TextOf(m_hasGoalDescribeLabel)) {
        label->UpdateDynamicLabel(0, text);
        label->UpdateDynamicLabel(1, mission->GetCurGoalState());
        label->UpdateDynamicLabel(2, mission->GetGoal());
        label->Update();
    }
    if (UiDynamicLabel* label = TextOf(m_noGoalDescribeLabel)) {
        label->UpdateDynamicLabel(0, text);
        label->Update();
    }
}

// The labels rebuild in the language refresh that follows.
void MissionItem::OnLanguageChange() {
    // A hidden row is refilled too, because showing it again with the same id would not do it.
    if (m_missionId >= 0) {
        StoreTexts();
    }
}
