/*
 * Turns requested looks of the hub's permanent bars into tween plays. Each part has a flag or a
 * type holding what was last asked for; an update method compares the request with it, stores the
 * new value and plays the matching tween only on a change, so callers may repeat a request freely.
 * The two floats also switch their objects on and off around the slide, with the switching off
 * done by a callback set in the constructor. Update passes the hub state and the coin count on to
 * the widgets.
 */
#include "ui/MainKeepShowLayer.h"

#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "services/AdStateManager.h"
#include "ui/AutoChangeNumberLabel.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"
#include "ui/GiftButton.h"
#include "ui/LeftButtonGroup.h"
#include "ui/MiddleButtonsGroup.h"
#include "ui/PopularityValueProcess.h"
#include "ui/TutorialPanel.h"
#include "ui/UiButtonEvent.h"
#include "ui/UiEduPosterTexture.h"
#include "ui/UiStateManager.h"

#include <utility>

namespace {

// Gives null when the scope has no object, so the base class is then built without a place.
engine::Transform* PlaceOf(const engine::PartScope& layer) {
    engine::GameObject* object = layer.Object();
    return object ? &object->GetTransform() : nullptr;
}

} // namespace

MainKeepShowLayer::MainKeepShowLayer(const engine::PartScope& layer) : UiSubLayer(PlaceOf(layer)) {
    // The look and the slide of the top bar are tweens on two different objects, so they can run
    // at the same time.
    m_tweens[TopLook] = layer.Require<engine::Tweener>("TopBar/Look");
    m_tweens[TopIn] = layer.Require<engine::Tweener>("TopBar");
    m_tweens[BottomIn] = layer.Require<engine::Tweener>("BottomBar");
    m_tweens[BottomBgIn] = layer.Require<engine::Tweener>("BottomBg");
    m_tweens[WelfareIn] = layer.Require<engine::Tweener>("WelfareFloat");
    m_tweens[ShareIn] = layer.Require<engine::Tweener>("ShareFloat");
    m_popularityValueProcess = std::make_unique<PopularityValueProcess>(layer.At("TopBar/PopularityButton"));
    m_coinLabel = std::make_unique<AutoChangeNumberLabel>(
        layer.Require<engine::Label>("TopBar/Coins/CoinLabel"), CoinDigits);
    m_middleButtonsGroup = std::make_unique<MiddleButtonsGroup>(layer.At("BottomBar/MiddleButtonsGroup"));
    m_leftButtonGroup = std::make_unique<LeftButtonGroup>(layer.At("BottomBar/LeftButtonGroup"));
    m_giftButton = std::make_unique<GiftButton>(layer.At("BottomBar/GifButton"));
    m_tutorialPanel = std::make_unique<TutorialPanel>(layer.At("TutorialPanel"));
    if (engine::Sprite* poster = layer.Require<engine::Sprite>("ShareFloat/Poster")) {
        // The texture wrapper needs an atlas. Without one the fault is reported on the layer and
        // m_posterTexture stays null.
        if (poster->GetAtlas()) {
            m_posterTexture = std::make_unique<UiEduPosterTexture>(poster->GetAtlas());
        } else {
            layer.Fault("ShareFloat/Poster", "has a sprite without an atlas");
        }
    }
    m_sharePosterButtonEvent = layer.Require<UiButtonEvent>("ShareFloat/SharePosterButton");
    m_sharePosterButtonLabel = buttonparts::DynamicLabel(layer, "ShareFloat/SharePosterButton/Label");
    // A float is off while it is hidden, so that its buttons take no touch.
    for (const auto& [index, shown] :
         {std::pair{WelfareIn, &m_showWelfare}, std::pair{ShareIn, &m_showShare}}) {
        if (engine::Tweener* tween = m_tweens[index].Get()) {
            tween->GetGameObject()->SetActive(false);
            // Runs at the end of a slide in either direction, so it has to ask which way the float
            // was meant to go. The flag is held by pointer and read at that moment: a float that
            // was hidden and then shown again before the slide ended finds true and stays on.
            tween->AddOnFinished([tween, shown = shown] {
                if (!*shown) {
                    tween->GetGameObject()->SetActive(false);
                }
            });
        }
    }
}

MainKeepShowLayer::~MainKeepShowLayer() = default;

void MainKeepShowLayer::Update() {
    // Only the top bar and the bottom bar count here; a visible background or float alone does not
    // keep the widgets ticking.
    if (m_showTopType == ShowTopType::Hide && !m_showBottom) {
        return;
    }
    // Read once, so that the three button groups work from the same state within a frame.
    const EduState hubState = GameContext::Current().Get<EduStateManager>().State;
    m_popularityValueProcess->Update();
    m_coinLabel->Update(DataManager::Instance()->GetRecordData()->GlobalCoinNum());
    m_middleButtonsGroup->Update(hubState);
    m_leftButtonGroup->Update(hubState);
    m_giftButton->Update(hubState);
}

// The three parts are compared and played independently: a call that changes only showBottom
// leaves the top bar and the background as they are.
void MainKeepShowLayer::UpdateState(ShowTopType newShowType, bool showBottom, float /*delayTime1*/,
                                    bool showBottomBg, float /*delayTime2*/) {
    UpdateTopState(newShowType);
    UpdateBottomState(showBottom);
    UpdateBottomBgState(showBottomBg);
}

void MainKeepShowLayer::UpdateTopState(ShowTopType newShowType) {
    if (newShowType == m_showTopType) {
        return;
    }
    // The previous type is kept before it is overwritten, because the tweens to play depend on
    // where the bar comes from.
    const ShowTopType last = m_showTopType;
    m_showTopType = newShowType;
    switch (newShowType) {
    case ShowTopType::ShowMenu:
        if (last == ShowTopType::Hide) {
            // Hiding does not touch the look, so a bar last seen with the back button would return
            // with it. The look is put back to the menu before the bar slides in.
            ResetToStart(TopLook);
            Play(TopIn, true);
        } else {
            // Coming from ShowBack the bar is already in place, and only its look runs back to the
            // menu.
            Play(TopLook, false);
        }
        break;
    case ShowTopType::ShowBack:
        if (last == ShowTopType::Hide) {
            // From Hide the look starts at the menu and turns to the back button while the bar
            // slides in; from ShowMenu only the look plays, through the shared call below.
            ResetToStart(TopLook);
            Play(TopIn, true);
        }
        Play(TopLook, true);
        break;
    case ShowTopType::Hide:
        Play(TopIn, false);
        break;
    }
}

void MainKeepShowLayer::UpdateBottomState(bool show) {
    if (show != m_showBottom) {
        m_showBottom = show;
        Play(BottomIn, show);
    }
}

void MainKeepShowLayer::UpdateBottomBgState(bool show) {
    if (show != m_showBottomBg) {
        m_showBottomBg = show;
        Play(BottomBgIn, show);
    }
}

void MainKeepShowLayer::UpdateWelfarePanel(bool show) {
    if (show == m_showWelfare) {
        return;
    }
    m_showWelfare = show;
    // Written only on a change, together with m_showWelfare, so the two agree after each switch
    // made here.
    GameContext::Current().Get<AdStateManager>().ShowWelFareLayer = show;
    PlayFloat(WelfareIn, show);
}

void MainKeepShowLayer::UpdateSharePanel(bool show) {
    const int posterId = GameContext::Current().Get<UiStateManager>().NextShowPosterId;
    if (posterId < 0 || posterId > 4 || show == m_showShare) {
        return;
    }
    m_showShare = show;
    if (show) {
        // The button's argument and the reward text are filled in before the float slides in.
        // Hiding leaves them alone, so they do not change during the slide out.
        if (UiButtonEvent* event = m_sharePosterButtonEvent.Get()) {
            event->StateArgs = posterId;
        }
        buttonparts::ShowValue(m_sharePosterButtonLabel, DataBalance::Instance()->GetSharePosterAchieve());
    }
    PlayFloat(ShareIn, show);
}

// The pointer is first shown with its message and then placed; when hiding, index and position are
// ignored. The same panel serves UpdateTutorialGlobalPanel, so the later call of the two decides
// what is seen.
void MainKeepShowLayer::UpdateTutorialPanel(bool show, int index, const glm::vec3& position) {
    if (!show) {
        m_tutorialPanel->Hide();
        return;
    }
    m_tutorialPanel->Show(index);
    m_tutorialPanel->Update(position);
}

void MainKeepShowLayer::UpdateTutorialGlobalPanel(bool show, int index, const glm::vec3& position) {
    if (!show) {
        m_tutorialPanel->Hide();
        return;
    }
    m_tutorialPanel->Show(index);
    // The one difference from UpdateTutorialPanel: the position is taken as a world position.
    m_tutorialPanel->UpdateGlobal(position);
}

glm::vec3 MainKeepShowLayer::MiddleButtonPosition() const {
    return m_middleButtonsGroup->GetPosition();
}

void MainKeepShowLayer::Play(TweenIndex index, bool forward) const {
    // Without its tween a bar simply does not move; the caller has already stored the new state.
    if (engine::Tweener* tween = m_tweens[index].Get()) {
        tween->Play(forward);
    }
}

// A float comes on before it slides in; it goes off when it has slid out.
void MainKeepShowLayer::PlayFloat(TweenIndex index, bool show) const {
    engine::Tweener* tween = m_tweens[index].Get();
    if (!tween) {
        return;
    }
    if (show) {
        // On hiding, the object is left on here so that the slide out can be seen; the finish
        // callback from the constructor switches it off.
        tween->GetGameObject()->SetActive(true);
    }
    tween->Play(show);
}

// Shown at its start and left there, still: a later Play moves it from the start.
void MainKeepShowLayer::ResetToStart(TweenIndex index) const {
    if (engine::Tweener* tween = m_tweens[index].Get()) {
        // The order matters: Play sets the tween going forward, the reset returns it to its start,
        // and disabling it last keeps it from running on.
        tween->Play(true);
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
}
