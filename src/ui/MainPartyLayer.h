// The party view of the main hub screen (its child "MainPartyLayer"): one panel per party
// state, the preview ("PreviewPanel"), the sponsors ("AdPanel"), the bet ("GuessPanel"), the
// result ("ResultPanel") and the bet's outcome ("ScorePanel"), of which exactly the one of the
// current state shows. The hub screen builds it, shows it in the party view and ticks it.
#pragma once

#include "ui/MainPartyAdPanel.h"
#include "ui/MainPartyGuessPanel.h"
#include "ui/MainPartyPreviewPanel.h"
#include "ui/MainPartyResultPanel.h"
#include "ui/MainPartyScoreLayer.h"
#include "ui/UiSubLayer.h"

#include <array>
#include <optional>

enum class PartyState;
class UiManager;

class MainPartyLayer final : public UiSubLayer {
public:
    explicit MainPartyLayer(const engine::PartScope& layer);
    ~MainPartyLayer() override;

    // The panel of the party's state, every frame; then, while shown, every panel's tick.
    void Update() override;
    // When hidden: shown and the object on.
    void Show(float delayTime) override;
    // Only the flag: the object goes off when the panels' hide animation ends.
    void Hide(float delayTime) override;

    // The panel the table shows in each party state, or none.
    static std::optional<int> PanelOf(PartyState state);

private:
    void UpdateState();
    void PartyHideObj();

    MainPartyPreviewPanel m_previewPanel;
    MainPartyAdPanel m_adPanel;
    MainPartyGuessPanel m_guessPanel;
    MainPartyResultPanel m_resultPanel;
    MainPartyScoreLayer m_scorePanel;
    // The five in the order of the table: preview, sponsors, bet, result, outcome.
    std::array<MainPartyPanel*, 5> m_panels;
    engine::Handle<UiManager> m_manager;
};
