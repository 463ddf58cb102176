/*
 * Turns the hub state into what the hub screen shows. Each Update reads the state from
 * EduStateManager and passes it to Show(EduState), which on a change looks up a row by the old and
 * the new state and applies it to the bars, the panels, the floats and the return offer.
 * m_curEduState holds the state last applied, and Hide resets it. The tutorial pointer is placed
 * on every pass, changed or not, and the bars, panels, coin burst and icon strip are ticked after
 * that, in this order.
 */
#include "ui/MainUiLayer.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/widgets/Sprite.h"
#include "frame/Util.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "services/AdManager.h"
#include "ui/CharacterSelectLayer.h"
#include "ui/CoinBurst.h"
#include "ui/EduScreenView.h"
#include "ui/MainPartyLayer.h"
#include "ui/MiddleButtonsGroup.h"
#include "ui/ThemeSelectLayer.h"
#include "ui/UiBaseTexture.h"
#include "ui/VendingMachineLayer.h"

namespace {

using S = EduState;
using Top = MainKeepShowLayer::ShowTopType;
using P = MainPanel;

// The tutorial's hub messages: the island, the new friend, the select button.
constexpr int TutorialIslandMessage = 6;
constexpr int TutorialFriendMessage = 7;
constexpr int TutorialSelectMessage = 8;

constexpr const char* IconStripSprite = "ThemeSelectLayer/IslandList/Card";

// Both are exclusive ends on one scale of 100 rolls: 30 rolls for the welfare float, the next 30
// for the video, the last 40 for nothing. VideoRollEnd has to stay the larger, as it is tested
// second.
constexpr int WelfareRollEnd = 30;
constexpr int VideoRollEnd = 60;

// Rows with the same `From` are read in order, so a row for every other view comes last.
constexpr std::array<MainSwitchRow, 21> SwitchTable{{
    {S::LevelPrepare, S::Level0, Top::ShowMenu, true, false, P::None, false, true},
    {S::LevelPrepare, S::TutorialLevel0, Top::Hide, false, false, P::None, false, false},
    {S::Level0, S::Level1, Top::ShowBack, true, true, P::ThemeSelect, true, false},
    {S::Level0, S::Level2, Top::ShowBack, true, true, P::CharacterSelect, true, false},
    {S::Level0, S::Party, Top::Hide, false, false, P::Party, true, false},
    {S::Level0, S::RunStart, Top::Hide, false, false, P::None, true, false},
    {S::Level0, std::nullopt, Top::Hide, false, false, P::Unchanged, true, false},
    {S::Level1, S::Level0, Top::ShowMenu, true, false, P::None, false, false},
    {S::Level1, S::Level2, Top::ShowBack, true, true, P::CharacterSelect, false, false},
    {S::Level1, S::VendingMachine, Top::ShowBack, false, false, P::VendingMachine, false, false},
    {S::Level1, S::Party, Top::Hide, false, false, P::Party, false, false},
    {S::Level1, S::RunStart, Top::Hide, false, false, P::None, false, false},
    {S::Level2, S::Level1, Top::ShowBack, true, true, P::ThemeSelect, false, false},
    {S::Level2, S::VendingMachine, Top::ShowBack, false, false, P::VendingMachine, false, false},
    {S::Level2, S::RunStart, Top::Hide, false, false, P::None, false, false},
    {S::VendingMachine, S::Level1, Top::ShowBack, true, true, P::ThemeSelect, false, false},
    // The vending machine opens from the character list too, and goes back to it.
    {S::VendingMachine, S::Level2, Top::ShowBack, true, true, P::CharacterSelect, false, false},
    {S::Party, S::Level0, Top::ShowMenu, true, false, P::None, false, false},
    {S::TutorialLevel0, S::TutorialLevel1, Top::Hide, false, false, P::None, false, false},
    {S::TutorialLevel1, S::TutorialLevel2, Top::Hide, true, false, P::None, false, false},
    {S::TutorialLevel2, S::RunStart, Top::Hide, false, false, P::None, false, false},
}};

} // namespace

MainUiLayer::MainUiLayer(const UiLayerConfig& config) : UiLayer(config) {
    const engine::PartBinder parts = BindParts();
    m_keepShowLayer = std::make_unique<MainKeepShowLayer>(parts.At("MainKeepShowLayer"));
    m_themeSelectLayer = std::make_unique<ThemeSelectLayer>(parts.At("ThemeSelectLayer"));
    m_characterSelectLayer = std::make_unique<CharacterSelectLayer>(parts.At("CharacterSelectLayer"));
    m_vendingMachineLayer = std::make_unique<VendingMachineLayer>(parts.At("VendingMachineLayer"));
    m_partyLayer = std::make_unique<MainPartyLayer>(parts.At("MainPartyLayer"));
    // The order must follow MainPanel, whose values ShowOnly and IsPanelShown use as indices:
    // ThemeSelect is 0 and Party is 3, while None (4) and Unchanged (5) lie past the end.
    m_panels = {m_themeSelectLayer.get(), m_characterSelectLayer.get(), m_vendingMachineLayer.get(),
                m_partyLayer.get()};
    m_coinEffect = std::make_unique<CoinBurst>(parts.At("CoinEffect"));
    // The island list's card draws from the common atlas, which holds the icon strip.
    if (const engine::Sprite* card = parts.Require<engine::Sprite>(IconStripSprite)) {
        if (card->GetAtlas()) {
            m_baseTexture = std::make_unique<UiBaseTexture>(card->GetAtlas());
        } else {
            parts.Fault(IconStripSprite, "has a sprite without an atlas");
        }
    }
    parts.Check();
}

// Defined here, where the panel classes are complete; the header only declares them, and the
// unique_ptr members need the full types to destroy them.
MainUiLayer::~MainUiLayer() = default;

// The first match wins. Level0 to Level1 finds its own row, Level0 to VendingMachine falls through
// to the row with an empty To, and Level2 to Party finds none and gives null.
const MainSwitchRow* MainUiLayer::FindSwitch(EduState from, EduState to) {
    for (const MainSwitchRow& row : SwitchTable) {
        if (row.From == from && (!row.To || *row.To == to)) {
            return &row;
        }
    }
    return nullptr;
}

MainUiLayer::ReturnOffer MainUiLayer::ReturnOfferOf(int roll) {
    if (roll < WelfareRollEnd) {
        return ReturnOffer::Welfare;
    }
    return roll < VideoRollEnd ? ReturnOffer::Video : ReturnOffer::None;
}

void MainUiLayer::Show() {
    if (m_show) {
        return;
    }
    m_show = true;
    GetGameObject()->SetActive(true);
    Update();
}

void MainUiLayer::Hide() {
    if (!m_show) {
        return;
    }
    m_show = false;
    m_keepShowLayer->UpdateState(Top::Hide, false, 0.0f, false, 0.0f);
    ShowOnly(P::None);
    GetGameObject()->SetActive(false);
    // Set directly, with no switch played. If the next Show finds Level0, the LevelPrepare to
    // Level0 row applies and brings back the menu bar and the chance of an offer.
    m_curEduState = EduState::LevelPrepare;
}

void MainUiLayer::Update() {
    if (!m_show) {
        return;
    }
    Show(GameContext::Current().Get<EduStateManager>().State);
    m_keepShowLayer->Update();
    for (UiSubLayer* panel : m_panels) {
        panel->Update();
    }
    m_coinEffect->Update(engine::Time::UnscaledDeltaTime());
    m_baseTexture->Update();
}

void MainUiLayer::Show(EduState state) {
    if (state != m_curEduState) {
        AnimateSwitch(m_curEduState, state);
        // Taken over even when no row matched, so the next change is looked up from the state the
        // hub is really in.
        m_curEduState = state;
    }
    UpdateTutorial(state);
}

void MainUiLayer::AnimateSwitch(EduState lastState, EduState curState) {
    const MainSwitchRow* row = FindSwitch(lastState, curState);
    if (!row) {
        return;
    }
    // Unchanged skips the bars as well as the panels; ShowOnly would otherwise match no panel and
    // hide all four.
    if (row->Shown != P::Unchanged) {
        m_keepShowLayer->UpdateState(row->Top, row->Bottom, 0.0f, row->BottomBg, 0.0f);
        ShowOnly(row->Shown);
    }
    if (row->HideFloats) {
        HideFloat();
    }
    if (row->ReturnOffer) {
        DrawReturnOffer();
    }
}

// Panel i gets 0 if it is the one asked for and -1 if not. None equals no index, so every panel
// gets -1.
void MainUiLayer::ShowOnly(MainPanel panel) {
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        m_panels[i]->UpdateShowState(static_cast<std::size_t>(panel) == i ? 0.0f : -1.0f);
    }
}

// Only a return from a run in the run scene brings an offer; the first hub entry does not.
void MainUiLayer::DrawReturnOffer() {
    if (!EduScreenView::Current().HasInGame) {
        return;
    }
    // One roll picks the offer and there is no second choice: a roll of 12 without a cached
    // welfare ad brings nothing, not the video.
    switch (ReturnOfferOf(engine::Random::Get().Range(0, 100))) {
    case ReturnOffer::Welfare:
        if (AdManager::HasCacheAd(AdPoint::Welfare)) {
            m_keepShowLayer->UpdateWelfarePanel(true);
        }
        break;
    case ReturnOffer::Video:
        if (AdManager::HasCacheAd(AdPoint::StartMenu)) {
            AdManager::PlayHZIncentivizedAd();
        }
        break;
    case ReturnOffer::None:
        break;
    }
}

void MainUiLayer::UpdateTutorial(EduState state) {
    switch (state) {
    case EduState::TutorialLevel0:
    case EduState::TutorialLevel1: {
        const std::optional<glm::vec3>& at = EduScreenView::Current().StartCharacterScreenPosition;
        // Without a position for the start character there is nothing to point at, so the panel
        // stays hidden until a later frame has one.
        if (!at) {
            m_keepShowLayer->UpdateTutorialPanel(false, 0, {});
            return;
        }
        const int message = state == EduState::TutorialLevel0 ? TutorialIslandMessage : TutorialFriendMessage;
        m_keepShowLayer->UpdateTutorialPanel(
            true, message, Util::RealScreenPosition(*at, engine::Screen::Width(), engine::Screen::Height()));
        return;
    }
    case EduState::TutorialLevel2:
        m_keepShowLayer->UpdateTutorialGlobalPanel(true, TutorialSelectMessage,
                                                   m_keepShowLayer->MiddleButtonPosition());
        return;
    default:
        // Every other state hides the pointer on each pass, so leaving the tutorial needs no step
        // of its own.
        m_keepShowLayer->UpdateTutorialPanel(false, 0, {});
        return;
    }
}

void MainUiLayer::SelectThemeId(int themeId) {
    m_themeSelectLayer->SelectTheme(themeId);
}

void MainUiLayer::SelectCharacterId(int characterId) {
    m_characterSelectLayer->SelectCharacter(characterId);
}

void MainUiLayer::HideFloat() {
    m_keepShowLayer->UpdateSharePanel(false);
    m_keepShowLayer->UpdateWelfarePanel(false);
}

void MainUiLayer::ShowCoinEffect() {
    m_coinEffect->Play();
}

// Sets the panels past the switch table: the bars and m_curEduState stay as they are, and the next
// row that names a panel or None overrides these offsets.
void MainUiLayer::UpdateLayerShowState(float themeSelectLayerOffset, float characterSelectLayerOffset,
                                       float vendingMachineLayerOffset, float partyLayerOffset) {
    const std::array<float, 4> offsets = {themeSelectLayerOffset, characterSelectLayerOffset,
                                          vendingMachineLayerOffset, partyLayerOffset};
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        m_panels[i]->UpdateShowState(offsets[i]);
    }
}

bool MainUiLayer::IsPanelShown(MainPanel panel) const {
    // None and Unchanged give 4 and 5, which the bounds test turns into false before the array is
    // read.
    const auto index = static_cast<std::size_t>(panel);
    return index < m_panels.size() && m_panels[index]->IsShow();
}
