/*
 * Turns a mission id into a row of text and coins. The row keeps its last id and visibility, and
 * Update works on the difference: the object is switched when visibility flips, and text and
 * reward are worked out when the id changes. StoreText reads the kept id, which lets a language
 * change redo the text without a new tick.
 */
#include "ui/MissionScoreItem.h"

#include "data/DataManager.h"
#include "data/MissionData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"
#include "services/LocalizationManager.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"
#include "ui/RunScreenView.h"

MissionScoreItem::MissionScoreItem(const engine::PartScope& row)
    : m_gameObject(row.Object()), m_describeLabel(buttonparts::DynamicLabel(row, "MissionDescribeLabel")),
      m_achieveLabel(buttonparts::DynamicLabel(row, "MissionAddIconLabel")),
      m_achieveEffectLabel(buttonparts::DynamicLabel(row, "AddEffect/MissionAddIconLabel")) {
    buttonparts::SetShown(m_gameObject, false);
}

void MissionScoreItem::Update(int id) {
    const bool show = id >= 0;
    if (show != m_show) {
        m_show = show;
        buttonparts::SetShown(m_gameObject, show);
    }
    // The run's flags are read past this point, so they must be final before the row first gets
    // its id; a later change does not reach the labels while the id stays.
    if (id == m_missionId) {
        return;
    }
    m_missionId = id;
    if (!show) {
        return;
    }
    // Needs m_missionId already set, as StoreText takes no argument.
    StoreText();
    const RunScreenView& run = RunScreenView::Current();
    // Mission coins are paid double, and double again with the coin-doubling ad.
    int reward = DataManager::Instance()->GetMissionData()->GetMissionAchieve(id) * 2;
    if (run.TwiceScore) {
        reward *= 2;
    }
    // Tested last so that it overrides both doublings: a mission worth 50 gives 100, or 200 with
    // TwiceScore, but 0 here either way.
    if (!run.WatchMustReliveAd) {
        reward = 0;
    }
    buttonparts::ShowValue(m_achieveLabel, reward);
    buttonparts::ShowValue(m_achieveEffectLabel, reward);
}

void MissionScoreItem::StoreText() {
    if (AutoCreateDynamicLabel* creator = m_describeLabel.Get()) {
        UiDynamicLabel& label = creator->AutoCreateUiLabel();
        label.UpdateDynamicLabel(0,
                                 LocalizationManager::Instance()->CurTextBank().GetTaskDescribe(m_missionId));
        label.Update();
    }
}

void MissionScoreItem::OnLanguageChange() {
    if (m_missionId >= 0) {
        StoreText();
    }
}
