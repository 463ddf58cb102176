/*
 * Binds the score card once, lays it out on each show for the missions listed, and refreshes its
 * figures on every tick while shown. The layout is computed in OnShow only, so the card's height
 * and the group offsets hold until the next show, whereas the distances and rows go on following
 * the records and the run. Tweens and offsets are gathered from under the root at construction and
 * kept as handles, and a handle that yields null is passed over.
 */
#include "ui/ScoreUiLayer.h"

#include "data/DataManager.h"
#include "data/MissionData.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "frame/config/GameGlobalConfig.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

namespace {

// Slot 0 of the label, rebuilt.
void ShowDistance(const engine::Handle<AutoCreateDynamicLabel>& label, int distance) {
    if (AutoCreateDynamicLabel* creator = label.Get()) {
        UiDynamicLabel& text = creator->AutoCreateUiLabel();
        text.UpdateDynamicLabel(0, distance);
        text.Update();
    }
}

} // namespace

ScoreUiLayer::ScoreUiLayer(const UiLayerConfig& config) : TweenedUiLayer(config) {
    const engine::PartBinder parts = BindParts();
    m_panelBg = parts.Require<engine::Sprite>("Card");
    m_curScoreLabel = buttonparts::DynamicLabel(parts, "Distance");
    m_bestScoreLabel = buttonparts::DynamicLabel(parts, "Best");
    m_saveCharacterPanel = std::make_unique<ScoreNewCharacterPanel>(parts.At("NewCharacters"));
    m_missionScorePanel = std::make_unique<MissionScorePanel>(parts.At("ScoredMissions"));
    m_missionPanel = std::make_unique<MissionPanel>(parts.At("ActiveMissions"));
    engine::GameObject* shareRecord = parts.Require<engine::GameObject>("ShareRecord");
    engine::GameObject* scoreGame = parts.Require<engine::GameObject>("ScoreGame");
    // The two rows are dereferenced just below, so missing parts have to be dealt with before
    // that.
    parts.Check();
    m_shareRecord = std::make_unique<ScoreShareRecord>(*shareRecord);
    m_scoreGame = std::make_unique<ScoreScoreGamePanel>(*scoreGame);
    engine::GameObject* object = GetGameObject();
    std::vector<engine::Tweener*> tweens;
    object->GetComponentsInChildren(tweens, true);
    m_tweenArray.assign(tweens.begin(), tweens.end());
    std::vector<AutoOffset*> offsets;
    object->GetComponentsInChildren(offsets, true);
    m_offsetArray.assign(offsets.begin(), offsets.end());
}

ScoreUiLayer::~ScoreUiLayer() = default;

void ScoreUiLayer::OnShow() {
    const MissionData& missions = *DataManager::Instance()->GetMissionData();
    const int shown = missions.GetShowMissionNumber();
    const int scored = missions.GetScoreMissionNumber();
    const int slots = GameGlobalConfig::Instance()->GlobalMissionConfig.MaxActivityNumber;
    if (engine::Sprite* card = m_panelBg.Get()) {
        card->SetHeight(static_cast<float>(shown * MissionRowHeight + CardBaseHeight));
    }
    // Half the height of the mission rows, by which both groups are moved. With 3 missions shown
    // the card is 3 * 140 + 442 = 862 high and this half is 210.
    const float half = static_cast<float>(shown * MissionRowHeight / 2);
    for (const engine::Handle<AutoOffset>& handle : m_offsetArray) {
        AutoOffset* offset = handle.Get();
        if (!offset) {
            continue;
        }
        // Group 0 moves by the half alone and group 1 by the unused scored slots as well; an
        // offset with another group id is left as it is.
        if (offset->GroupId == 0) {
            offset->Offset({0.0f, half, 0.0f});
        } else if (offset->GroupId == 1) {
            // The active missions sit below the scored ones.
            offset->Offset({0.0f, static_cast<float>((slots - scored) * MissionRowHeight) + half, 0.0f});
        }
    }
    // The card comes up with this run's figures: until its first tick it would show the
    // last run's.
    Refresh();
    for (const engine::Handle<engine::Tweener>& handle : m_tweenArray) {
        if (engine::Tweener* tween = handle.Get()) {
            tween->PlayForward();
        }
    }
}

// The root's tween has just started back: its reset starts the hide afresh rather than
// stopping it, so the hide still ends and the root goes off.
void ScoreUiLayer::OnHide() {
    for (const engine::Handle<engine::Tweener>& handle : m_tweenArray) {
        if (engine::Tweener* tween = handle.Get()) {
            tween->ResetToBeginning();
        }
    }
}

void ScoreUiLayer::Update() {
    // Ticks while hidden leave the figures alone, which is why OnShow has to refresh them itself.
    if (m_show) {
        Refresh();
    }
}

void ScoreUiLayer::Refresh() {
    const RecordData& records = *DataManager::Instance()->GetRecordData();
    ShowDistance(m_curScoreLabel, records.GetIntValue(RecordDataType::CurDistance));
    ShowDistance(m_bestScoreLabel, records.GetIntValue(RecordDataType::SingleMostDistance));
    m_saveCharacterPanel->Update();
    m_missionScorePanel->Update();
    m_missionPanel->Update();
    m_shareRecord->Update();
    m_scoreGame->Update();
}
