// The always-visible part of the main hub screen: the top bar (popularity bar and level,
// rolling coin counter, the menu or the back button), the bottom bar (the middle buttons,
// the left group, the character and gift buttons) with its background, the welfare and
// share floats and the tutorial pointer. The hub screen sets how the bars look on every
// change of the hub view; this layer slides them with its tweens and ticks the widgets.
#pragma once

#include "engine/anim/Tweener.h"
#include "engine/core/Handle.h"
#include "ui/UiSubLayer.h"

#include <array>
#include <glm/vec3.hpp>
#include <memory>

namespace engine {
class Button;
class Label;
class PartScope;
} // namespace engine
class AutoChangeNumberLabel;
class AutoCreateDynamicLabel;
class GiftButton;
class LeftButtonGroup;
class MiddleButtonsGroup;
class PopularityValueProcess;
class TutorialPanel;
class UiButtonEvent;
class UiEduPosterTexture;

class MainKeepShowLayer final : public UiSubLayer {
public:
    enum class ShowTopType { ShowMenu, ShowBack, Hide };

    // The tweens by what they move: the top bar's look from menu (start) to back (end), the
    // top bar, the bottom bar and its background in (forward) and out (reverse), the floats.
    enum TweenIndex { TopLook, TopIn, BottomIn, BottomBgIn, WelfareIn, ShareIn, TweenCount };

    // The coins shown are at most this many digits.
    static constexpr int CoinDigits = 10;

    // Binds "TopBar" (its "Look", "PopularityButton" and "Coins/CoinLabel"), "BottomBar"
    // ("MiddleButtonsGroup", "LeftButtonGroup", "GifButton"), "BottomBg", "WelfareFloat",
    // "ShareFloat" ("Poster", "SharePosterButton" and its "Label") and "TutorialPanel" under
    // the layer's place, each tween on its part. Everything starts hidden.
    explicit MainKeepShowLayer(const engine::PartScope& layer);
    ~MainKeepShowLayer() override;

    // The bars are driven by UpdateState alone.
    void Show(float /*delayTime*/) override {}
    void Hide(float /*delayTime*/) override {}
    // While a bar shows: the popularity bar, the coins, the buttons of the bottom bar.
    void Update() override;

    // Both delays are accepted and not applied: the tweens start at once.
    void UpdateState(ShowTopType newShowType, bool showBottom, float delayTime1, bool showBottomBg,
                     float delayTime2);
    void UpdateTopState(ShowTopType newShowType);
    void UpdateBottomState(bool show);
    void UpdateBottomBgState(bool show);
    // Showing the welfare offer also hides the gift button.
    void UpdateWelfarePanel(bool show);
    // Only a poster 0 to 4 of the screen state is ever offered.
    void UpdateSharePanel(bool show);
    // The pointer with tutorial message `index` at a local (canvas) or a world position.
    void UpdateTutorialPanel(bool show, int index, const glm::vec3& position);
    void UpdateTutorialGlobalPanel(bool show, int index, const glm::vec3& position);
    glm::vec3 MiddleButtonPosition() const;

    ShowTopType TopType() const { return m_showTopType; }
    bool ShowsBottom() const { return m_showBottom; }
    bool ShowsBottomBg() const { return m_showBottomBg; }
    bool ShowsWelfare() const { return m_showWelfare; }
    bool ShowsShare() const { return m_showShare; }
    const AutoChangeNumberLabel& CoinLabel() const { return *m_coinLabel; }
    const PopularityValueProcess& Popularity() const { return *m_popularityValueProcess; }
    const MiddleButtonsGroup& MiddleButtons() const { return *m_middleButtonsGroup; }
    const TutorialPanel& Tutorial() const { return *m_tutorialPanel; }

private:
    void Play(TweenIndex index, bool forward) const;
    void ResetToStart(TweenIndex index) const;
    void PlayFloat(TweenIndex index, bool show) const;

    ShowTopType m_showTopType = ShowTopType::Hide;
    bool m_showBottom = false;
    bool m_showBottomBg = false;
    bool m_showWelfare = false;
    bool m_showShare = false;
    std::array<engine::Handle<engine::Tweener>, TweenCount> m_tweens;
    std::unique_ptr<PopularityValueProcess> m_popularityValueProcess;
    std::unique_ptr<AutoChangeNumberLabel> m_coinLabel;
    std::unique_ptr<MiddleButtonsGroup> m_middleButtonsGroup;
    std::unique_ptr<LeftButtonGroup> m_leftButtonGroup;
    std::unique_ptr<GiftButton> m_giftButton;
    std::unique_ptr<TutorialPanel> m_tutorialPanel;
    std::unique_ptr<UiEduPosterTexture> m_posterTexture;
    engine::Handle<UiButtonEvent> m_sharePosterButtonEvent;
    engine::Handle<AutoCreateDynamicLabel> m_sharePosterButtonLabel;
};
