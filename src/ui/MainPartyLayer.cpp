/*
 * Chooses the party panel from the shared party state and ticks the panels. The choice is made on
 * every Update, even while the layer is hidden, so panels still follow the state then; their ticks
 * need the layer shown. Hiding takes two steps: Hide clears the flag, and the manager's
 * OnPartyHideObj event later switches the object off.
 */
#include "ui/MainPartyLayer.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"
#include "frame/bus/EventHandler.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "frame/types/PartyState.h"
#include "ui/UiManager.h"

namespace {

// These values index m_panels, so their order must match the order of its initializer.
enum PanelIndex { Preview, Sponsors, Bet, Result, Outcome };

} // namespace

MainPartyLayer::MainPartyLayer(const engine::PartScope& layer)
    : UiSubLayer(layer.Require<engine::Transform>("")), m_previewPanel(layer.At("PreviewPanel")),
      m_adPanel(layer.At("AdPanel")), m_guessPanel(layer.At("GuessPanel")),
      m_resultPanel(layer.At("ResultPanel")),
      m_scorePanel(layer.At("ScorePanel")), m_panels{&m_previewPanel, &m_adPanel, &m_guessPanel,
                                                     &m_resultPanel, &m_scorePanel},
      m_manager(UiManager::Instance()) {
    m_manager->OnPartyHideObj.Add(EventHandler::Of<&MainPartyLayer::PartyHideObj>(this));
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(false);
    }
}

MainPartyLayer::~MainPartyLayer() {
    if (UiManager* manager = m_manager.Get()) {
        // The handler is built again from the same method and object to match the one added in the
        // constructor. Left registered, it would call into a destroyed layer.
        manager->OnPartyHideObj.Remove(EventHandler::Of<&MainPartyLayer::PartyHideObj>(this));
    }
}

std::optional<int> MainPartyLayer::PanelOf(PartyState state) {
    switch (state) {
    case PartyState::Preview:
        return Preview;
    case PartyState::Prepare:
        return Sponsors;
    case PartyState::Guess:
        return Bet;
    case PartyState::Score:
        return Outcome;
    case PartyState::Result:
        return Result;
    default:
        return std::nullopt;
    }
}

void MainPartyLayer::Update() {
    UpdateState();
    if (!m_show) {
        return;
    }
    for (MainPartyPanel* panel : m_panels) {
        panel->Update();
    }
}

void MainPartyLayer::UpdateState() {
    // The state is read once before the loop, so a panel that changes it during its first tick
    // takes effect on the next Update.
    const std::optional<int> shown = PanelOf(GameContext::Current().Get<EduStateManager>().PartyState);
    for (int i = 0; i < static_cast<int>(m_panels.size()); ++i) {
        // An empty optional equals no index, so a state without a panel hides all five.
        if (shown == i) {
            m_panels[static_cast<std::size_t>(i)]->Show();
        } else {
            m_panels[static_cast<std::size_t>(i)]->Hide();
        }
    }
}

void MainPartyLayer::Show(float /*delayTime*/) {
    if (m_show) {
        return;
    }
    m_show = true;
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(true);
    }
}

void MainPartyLayer::Hide(float /*delayTime*/) {
    m_show = false;
}

void MainPartyLayer::PartyHideObj() {
    // The layer may have been shown again between Hide and this event; it must then stay on.
    if (m_show) {
        return;
    }
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(false);
    }
}
