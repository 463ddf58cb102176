// The score screen (layer 10) at the end of a run: the distance run and the best, the
// characters found, the missions scored with their coins, the missions still active, the
// recording to share, and the replay and home buttons. Its card grows with the missions
// it lists. The run controller shows it and hides it at a restart.
#pragma once

#include "engine/anim/Tweener.h"
#include "engine/core/Handle.h"
#include "ui/AutoOffset.h"
#include "ui/MissionPanel.h"
#include "ui/MissionScorePanel.h"
#include "ui/ScoreNewCharacterPanel.h"
#include "ui/ScoreScoreGamePanel.h"
#include "ui/ScoreShareRecord.h"
#include "ui/TweenedUiLayer.h"

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}
class AutoCreateDynamicLabel;

class ScoreUiLayer final : public TweenedUiLayer {
public:
    // Each listed mission adds this much height to the card, over its fixed part.
    static constexpr int MissionRowHeight = 140;
    static constexpr int CardBaseHeight = 442;

    // Binds the card ("Card"), the distance ("Distance") and the best ("Best"), the found
    // characters ("NewCharacters"), the scored and the active missions ("ScoredMissions",
    // "ActiveMissions"), the recording row ("ShareRecord") and the rating row ("ScoreGame").
    explicit ScoreUiLayer(const UiLayerConfig& config);
    ~ScoreUiLayer() override;

    // While shown: the distances, then the rows.
    void Update() override;

    const ScoreNewCharacterPanel* NewCharacters() const { return m_saveCharacterPanel.get(); }
    const MissionScorePanel* ScoredMissions() const { return m_missionScorePanel.get(); }
    const MissionPanel* Missions() const { return m_missionPanel.get(); }

private:
    // The card's height and the offsets of the groups for the missions listed, then every
    // tween under the root forward.
    void OnShow() override;
    // Every tween back to its beginning, the root's going on back from there.
    void OnHide() override;
    // The distances, then the rows.
    void Refresh();

    std::vector<engine::Handle<engine::Tweener>> m_tweenArray;
    std::vector<engine::Handle<AutoOffset>> m_offsetArray;
    engine::Handle<engine::Sprite> m_panelBg;
    engine::Handle<AutoCreateDynamicLabel> m_curScoreLabel;
    engine::Handle<AutoCreateDynamicLabel> m_bestScoreLabel;
    std::unique_ptr<ScoreNewCharacterPanel> m_saveCharacterPanel;
    std::unique_ptr<MissionScorePanel> m_missionScorePanel;
    std::unique_ptr<MissionPanel> m_missionPanel;
    std::unique_ptr<ScoreShareRecord> m_shareRecord;
    std::unique_ptr<ScoreScoreGamePanel> m_scoreGame;
};
