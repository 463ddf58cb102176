/*
 * Drives the hub by answering bus messages with changes to the shared hub state, the stored
 * selection and the visible layers. Start binds the handlers and lets the coin, service and party
 * helpers add theirs through the same controller. GamePlay opens the hub with a timed routine,
 * after which navigation messages move the view. Two values in the hub state steer most decisions:
 * the view, and the open pop-up, which the back key looks at first. The ways out to a run or the
 * tutorial close the pop-up, put up the loading screen and then ask the scene manager to change
 * scene.
 */
#include "game/flow/EduGameController.h"

#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/GameContext.h"
#include "frame/types/ThemeType.h"
#include "game/SceneManager.h"
#include "game/StateManager.h"
#include "game/flow/RunFlow.h"
#include "services/AudioManager.h"
#include "ui/UiManager.h"

#include <string>

namespace {

EduStateManager& Hub() {
    return *StateManager::Instance()->EduState;
}

GameData& Game() {
    return *DataManager::Instance()->GetGameData();
}

void ChangeMusic(SceneType scene) {
    AudioManager::Instance()->ChangeBgMusic(scene);
}

bool IsIsland(int id) {
    return id >= 0 && id < static_cast<int>(ThemeType::ThemeCount);
}

// Character ids are looked up in the character data instead of being compared with a range as the
// islands are.
bool IsCharacter(int id) {
    return DataManager::Instance()->GetCharacterData()->IsCharacterListed(id);
}

} // namespace

void EduGameController::Load(const engine::FieldReader& fields) {
    // A missing field leaves the name empty, which Start takes to mean that there is no animator
    // to reset.
    m_startAnimator = fields.GetOr<std::string>("StartAnimator", {});
}

void EduGameController::Start() {
    if (!m_startAnimator.empty()) {
        // The object, its animator component or an enabled animator may each be absent; the reset
        // is then skipped without a log line and the handlers are still registered.
        engine::GameObject* holder = GetGameObject()->GetWorld().Find(m_startAnimator);
        engine::Animator* animator = holder ? holder->GetComponent<engine::Animator>() : nullptr;
        if (animator && animator->IsActiveAndEnabled()) {
            animator->SetBool("trigger", false);
        }
    }
    using M = MessageType;
    using C = EduGameController;
    AddEventHandler(M::EduGameTutorial, EventHandler::Of<&C::GameTutorial>(this));
    AddEventHandler(M::EduGamePlay, EventHandler::Of<&C::GamePlay>(this));
    AddEventHandler(M::EduGameLevelAdd, EventHandler::Of<&C::GameLevelAdd>(this));
    AddEventHandler(M::EduGameLevelMinus, EventHandler::Of<&C::GameLevelMinus>(this));
    AddEventHandler(M::EduGameSelectThemeChange,
                    EventHandler::Of<M::EduGameSelectThemeChange, &C::SelectThemeChange>(this));
    AddEventHandler(M::EduGameSelectCharacterChange,
                    EventHandler::Of<M::EduGameSelectCharacterChange, &C::SelectCharacterChange>(this));
    AddEventHandler(M::Edu3DSelectTheme, EventHandler::Of<M::Edu3DSelectTheme, &C::SelectTheme>(this));
    AddEventHandler(M::Edu3DSelectCharacter,
                    EventHandler::Of<M::Edu3DSelectCharacter, &C::SelectCharacter>(this));
    AddEventHandler(M::EduSelect, EventHandler::Of<&C::Select>(this));
    AddEventHandler(M::ToRunGame, EventHandler::Of<&C::PrepareChangerToRunGame>(this));
    AddEventHandler(M::ShowGameLoadding, EventHandler::Of<&C::ShowGameLoading>(this));
    AddEventHandler(M::EnsureToRunGame, EventHandler::Of<&C::ChangeToRunGame>(this));
    AddEventHandler(M::ShowStartCharacter, EventHandler::Of<&C::ShowStartCharacter>(this));
    AddEventHandler(M::ShowSetting, EventHandler::Of<&C::ShowSetting>(this));
    AddEventHandler(M::HideSetting, EventHandler::Of<&C::HideSetting>(this));
    AddEventHandler(M::ShowPopularity, EventHandler::Of<&C::ShowPopularity>(this));
    AddEventHandler(M::HidePopularity, EventHandler::Of<&C::HidePopularity>(this));
    AddEventHandler(M::ShowMission, EventHandler::Of<&C::ShowMission>(this));
    AddEventHandler(M::HideMission, EventHandler::Of<&C::HideMission>(this));
    AddEventHandler(M::GoNewIsland, EventHandler::Of<&C::GoNewIsland>(this));
    AddEventHandler(M::OnClickAndroidBackButton, EventHandler::Of<&C::OnClickAndroidBackButton>(this));
    AddEventHandler(M::ShowQuickVendingLayer, EventHandler::Of<&C::ShowQuickVendingLayer>(this));
    AddEventHandler(M::HideQuickVendingLayer, EventHandler::Of<&C::HideQuickVendingLayer>(this));
    // The helpers register through this controller but bind the handlers to themselves. They are
    // held by value, so they exist as long as the controller does.
    m_coins.Register(*this);
    m_services.Register(*this);
    m_party.Register(*this);
}

// Leaving the hub: for the tutorial, or for a run.

void EduGameController::GameTutorial() {
    CloseOpenPop();
    RunFlow::ShowLayer(UiLayerType::LoadingLayer);
    ChangeMusic(SceneType::RunScene);
    SceneManager::Instance()->ToTutorialGame();
}

void EduGameController::PrepareChangerToRunGame() {
    CloseOpenPop();
    // Set before the messages go out, so their handlers already find the hub leaving. The back key
    // has no case for RunStart and does nothing from here on.
    Hub().State = EduState::RunStart;
    NotificationUtil::SoundChange("StartGame", AudioChangeType::AudioAdd, UiManager::Instance()->UICamera);
    // The order matters: the first message leads to ShowGameLoading, which puts up the loading
    // screen, and the second to ChangeToRunGame, which leaves the scene. Swapped, the scene change
    // would be asked for before the loading screen.
    NotificationUtil::NoArgsMessage(MessageType::ShowGameLoadding);
    NotificationUtil::NoArgsMessage(MessageType::EnsureToRunGame);
}

void EduGameController::ShowGameLoading() {
    RunFlow::HideLayer(UiLayerType::MainLayer);
    RunFlow::ShowLayer(UiLayerType::LoadingLayer);
    ChangeMusic(SceneType::RunScene);
}

void EduGameController::ChangeToRunGame() {
    GameData& game = Game();
    // The first run started from the hub ends the selection tutorial. The flag is saved once,
    // before the scene changes, and lets later openings of the hub go on to Level0 by themselves.
    if (!game.HasFinishEduSelectTuturial) {
        game.HasFinishEduSelectTuturial = true;
        game.Save();
    }
    SceneManager::Instance()->ToRunGame();
}

// The hub opens once it has loaded.

void EduGameController::GamePlay() {
    ChangeMusic(SceneType::EduScene);
    StartRoutine(DelayFinishPrepare(), "DelayFinishPrepare");
}

engine::Routine EduGameController::DelayFinishPrepare() {
    // The main layer is shown while the loading layer is still up, so the hub screen has
    // PrepareScreenDelay to get ready underneath it.
    RunFlow::ShowLayer(UiLayerType::MainLayer);
    co_await engine::WaitForSeconds(PrepareScreenDelay);
    RunFlow::HideLayer(UiLayerType::LoadingLayer);
    // While the selection tutorial is unfinished the routine ends here and leaves the view as it
    // is. Otherwise Level0 follows after the second delay, 1.0 plus 0.5 or 1.5 game seconds after
    // the start.
    if (!Game().HasFinishEduSelectTuturial) {
        co_return;
    }
    co_await engine::WaitForSeconds(PrepareViewDelay);
    Hub().State = EduState::Level0;
}

// Moving between the hub's views.

EduState EduGameController::StepBack(EduState state) {
    // These two views have nothing to step back to, so they come back unchanged.
    if (state == EduState::LevelPrepare || state == EduState::Level0) {
        return state;
    }
    // The step works on the enum's numbers and never ends on VendingMachine. Call its number v:
    // from v + 2 the result is v + 1; from v + 1 the step lands on v and two more are taken off,
    // giving v - 2; from v itself the first decrement is skipped, which also gives v - 2.
    // Reordering EduState changes these targets.
    int step = static_cast<int>(state);
    if (state != EduState::VendingMachine) {
        --step;
    }
    if (step == static_cast<int>(EduState::VendingMachine)) {
        step -= 2;
    }
    return static_cast<EduState>(step);
}

// Only the views and tutorial steps that have a next one go on; the last tutorial step
// and the views past the character are left alone.
void EduGameController::GameLevelAdd() {
    // A reference, so the assignment below changes the hub's own state.
    EduState& state = Hub().State;
    switch (state) {
    case EduState::Level0:
    case EduState::Level1:
    case EduState::TutorialLevel0:
    case EduState::TutorialLevel1:
        // Relies on the next view directly following each listed one in EduState; a value inserted
        // between them would change where this step leads.
        state = static_cast<EduState>(static_cast<int>(state) + 1);
        break;
    default:
        break;
    }
}

void EduGameController::GameLevelMinus() {
    Hub().State = StepBack(Hub().State);
}

void EduGameController::SelectThemeChange(ButtonClickEventArgs& e) {
    // Tested before anything is written, so a wrong id leaves both the view and the selection as
    // they were.
    if (!IsIsland(e.State)) {
        engine::Log::Warning("EduGameController: no island " + std::to_string(e.State) + " to show");
        return;
    }
    Hub().State = EduState::Level1;
    Game().SelectThemeId = e.State;
}

void EduGameController::SelectCharacterChange(ButtonClickEventArgs& e) {
    // As with islands, an unlisted id changes neither the view nor the selection.
    if (!IsCharacter(e.State)) {
        engine::Log::Warning("EduGameController: no character " + std::to_string(e.State) + " to show");
        return;
    }
    Hub().State = EduState::Level2;
    Game().SelectCharacterId = e.State;
}

// The island and character lists of the hub screen centre the pick and select it; until
// the hub screen has its lists the pick is selected here.
void EduGameController::SelectTheme(Edu3DSelectEventArgs& e) {
    if (!IsIsland(e.SelectId)) {
        engine::Log::Warning("EduGameController: no island " + std::to_string(e.SelectId) + " to select");
        return;
    }
    // Stored here first and then passed to the screen's list. Unlike SelectThemeChange, this keeps
    // the hub in its current view.
    Game().SelectThemeId = e.SelectId;
    UiManager::Instance()->SelectTheme(e.SelectId);
}

void EduGameController::SelectCharacter(Edu3DSelectEventArgs& e) {
    if (!IsCharacter(e.SelectId)) {
        engine::Log::Warning("EduGameController: no character " + std::to_string(e.SelectId) + " to select");
        return;
    }
    // Follows the same order as SelectTheme, and the view stays as it is here too.
    Game().SelectCharacterId = e.SelectId;
    UiManager::Instance()->SelectCharacter(e.SelectId);
}

void EduGameController::Select() {
    GameData& game = Game();
    // The view decides what is confirmed: Level1 copies the selected island to the start island,
    // Level2 the selected character to the start character. In other views the message has no
    // effect.
    if (Hub().State == EduState::Level1) {
        game.StartThemeId = game.SelectThemeId;
    } else if (Hub().State == EduState::Level2) {
        game.StartCharacterId = game.SelectCharacterId;
    }
}

void EduGameController::ShowStartCharacter() {
    GameData& game = Game();
    // Ignored until the selection tutorial is finished, so the message cannot pull the view away
    // from a tutorial step.
    if (!game.HasFinishEduSelectTuturial) {
        return;
    }
    Hub().State = EduState::Level2;
    // A negative id means no start character: -1 selects 350, while 12 selects 12.
    // StartCharacterId itself is not changed. The island is then taken from the character, so that
    // the two selections belong together.
    game.SelectCharacterId = game.StartCharacterId < 0 ? DefaultStartCharacter : game.StartCharacterId;
    game.SelectThemeId = static_cast<int>(
        DataManager::Instance()->GetCharacterData()->GetCharacterTheme(game.SelectCharacterId));
}

void EduGameController::GoNewIsland() {
    Hub().State = EduState::Level1;
    // The island goes out as a selection message instead of being written to SelectThemeId here,
    // so it takes the path of a pick in the hub, with the range check and the update of the list.
    NotificationUtil::Edu3DSelectTheme(static_cast<int>(DataBalance::Instance()->Config.FirstStartThemeType));
}

// The back key: an open pop-up first, then a step back, the party's end, the way out.
void EduGameController::OnClickAndroidBackButton() {
    const EduStateManager& hub = Hub();
    // Each pop-up case returns, so one press closes the pop-up and leaves the view alone. With the
    // mission screen open over Level1, the first press hides it and the second steps back.
    switch (hub.PupState) {
    case EduPupState::ShowMission:
        NotificationUtil::NoArgsMessage(MessageType::HideMission);
        return;
    case EduPupState::ShowPopularity:
        NotificationUtil::NoArgsMessage(MessageType::HidePopularity);
        return;
    case EduPupState::ShowSetting:
        NotificationUtil::NoArgsMessage(MessageType::HideSetting);
        return;
    case EduPupState::ShowVendingMachine:
        NotificationUtil::NoArgsMessage(MessageType::HideQuickVendingLayer);
        return;
    default:
        break;
    }
    switch (hub.State) {
    case EduState::Level1:
    case EduState::Level2:
    case EduState::VendingMachine:
        // Sent as a message so that the step goes through GameLevelMinus and the rule in StepBack,
        // like other steps back.
        NotificationUtil::NoArgsMessage(MessageType::EduGameLevelMinus);
        break;
    case EduState::Party:
        // The party can be left by this key only before it opens or once its result shows. In its
        // other stages the press does nothing, so a bet or a race is not cut short.
        if (hub.PartyState == PartyState::Preview || hub.PartyState == PartyState::Result) {
            NotificationUtil::NoArgsMessage(MessageType::EduPartyClose);
        }
        break;
    // With no pop-up open, this is the one view from which the key ends the game.
    case EduState::Level0:
        engine::Log::Info("EduGameController: the back key quits the game");
        GameContext::Current().Engine().Quit();
        break;
    // The opening, the tutorial steps and the start of a run end up here, so the key cannot
    // interrupt them.
    default:
        break;
    }
}

// The pop-up screens.

void EduGameController::ShowSetting() {
    ShowPop(UiLayerType::SettingLayer, EduPupState::ShowSetting);
}

void EduGameController::HideSetting() {
    HidePop(UiLayerType::SettingLayer);
}

void EduGameController::ShowPopularity() {
    ShowPop(UiLayerType::PopularityLayer, EduPupState::ShowPopularity);
}

void EduGameController::HidePopularity() {
    HidePop(UiLayerType::PopularityLayer);
}

void EduGameController::ShowMission() {
    ShowPop(UiLayerType::MissionLayer, EduPupState::ShowMission);
}

void EduGameController::HideMission() {
    HidePop(UiLayerType::MissionLayer);
}

void EduGameController::ShowQuickVendingLayer() {
    ShowPop(UiLayerType::VendingMachineLayer, EduPupState::ShowVendingMachine);
}

void EduGameController::HideQuickVendingLayer() {
    HidePop(UiLayerType::VendingMachineLayer);
}

void EduGameController::ShowPop(UiLayerType layer, EduPupState pop) {
    // Layer and PupState have to change together, because the back key and CloseOpenPop judge by
    // PupState alone. A layer shown without it would be overlooked by both.
    RunFlow::ShowLayer(layer);
    Hub().PupState = pop;
}

void EduGameController::HidePop(UiLayerType layer) {
    RunFlow::HideLayer(layer);
    // Back to NoPop, so that the next press of the back key acts on the view again.
    Hub().PupState = EduPupState::NoPop;
}

void EduGameController::CloseOpenPop() {
    // Calls the hide methods directly instead of posting their messages, so both the layer and the
    // state are dealt with before the caller goes on to leave the hub.
    switch (Hub().PupState) {
    case EduPupState::ShowSetting:
        HideSetting();
        break;
    case EduPupState::ShowPopularity:
        HidePopularity();
        break;
    case EduPupState::ShowMission:
        HideMission();
        break;
    case EduPupState::ShowVendingMachine:
        HideQuickVendingLayer();
        break;
    default:
        Hub().PupState = EduPupState::NoPop;
        break;
    }
}
