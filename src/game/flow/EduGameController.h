// The hub scene's controller: answers the bus from the end of the hub's loading to the start
// of a run or the tutorial. It moves the hub view (EduStateManager::State) on navigation
// messages and the back key, opens and closes the hub's pop-up screens, and starts a run.
// Its coin, settings, ad and share handlers are EduCoinActions and EduServiceActions, its
// party handlers EduPartyActions, which it registers with its own. The hub scene holds it;
// the hub's buttons, its input and its driver post to it.
#pragma once

#include "engine/routine/Routine.h"
#include "frame/bus/EventArgs.h"
#include "frame/observers/MonoBehaviorObserver.h"
#include "frame/types/EduPupState.h"
#include "frame/types/EduState.h"
#include "frame/types/UiLayerType.h"
#include "game/flow/EduCoinActions.h"
#include "game/flow/EduPartyActions.h"
#include "game/flow/EduServiceActions.h"

#include <string>

namespace engine {
class FieldReader;
}

class EduGameController final : public MonoBehaviorObserver {
public:
    // Game seconds of the hub's opening: the hub screen under the loading screen, then the
    // loading screen gone before the whole hub shows.
    static constexpr double PrepareScreenDelay = 1.0;
    static constexpr double PrepareViewDelay = 0.5;
    // The character shown when the start character is none.
    static constexpr int DefaultStartCharacter = 350;

    // "StartAnimator" (optional): the name of the hub object whose animator is reset.
    void Load(const engine::FieldReader& fields);
    void Start() override;

    // The step-back rule: the view one step back from `state`.
    static EduState StepBack(EduState state);

private:
    void GameTutorial();
    void GamePlay();
    void PrepareChangerToRunGame();
    void ShowGameLoading();
    void ChangeToRunGame();
    void GameLevelAdd();
    void GameLevelMinus();
    void SelectThemeChange(ButtonClickEventArgs& e);
    void SelectCharacterChange(ButtonClickEventArgs& e);
    void SelectTheme(Edu3DSelectEventArgs& e);
    void SelectCharacter(Edu3DSelectEventArgs& e);
    void Select();
    void ShowStartCharacter();
    void GoNewIsland();
    void OnClickAndroidBackButton();

    void ShowSetting();
    void HideSetting();
    void ShowPopularity();
    void HidePopularity();
    void ShowMission();
    void HideMission();
    void ShowQuickVendingLayer();
    void HideQuickVendingLayer();
    void ShowPop(UiLayerType layer, EduPupState pop);
    void HidePop(UiLayerType layer);
    // Before the hub is left: the open pop-up closed, so it does not stay over the next scene.
    void CloseOpenPop();

    engine::Routine DelayFinishPrepare();

    std::string m_startAnimator;
    EduCoinActions m_coins;
    EduServiceActions m_services;
    EduPartyActions m_party;
};
