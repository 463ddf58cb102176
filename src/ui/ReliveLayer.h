// The relive offer (layer 9) when the queue is gone: by coins, by an ad, or both, as the
// player's coins and a ready ad allow ("NoAd", "CoinLess", "CoinMore"), under a five-second
// count-down ("CountdownLabel") that skips the offer when it runs out. With neither coins
// nor an ad the offer is skipped at once and the screen never shows.
#pragma once

#include "ui/TweenedUiLayer.h"

class UiDynamicLabel;

class ReliveLayer final : public TweenedUiLayer {
public:
    static constexpr float CountDownSeconds = 5.0f;

    // The seconds a count-down shows: its whole seconds plus one.
    static int ShownSeconds(float secondsLeft);

    // Binds the three offers, the count-down label and the price labels of the two coin
    // buttons ("NoAd/CoinReliveButton/PriceLabel", "CoinMore/CoinReliveButton/PriceLabel").
    explicit ReliveLayer(const UiLayerConfig& config);

    // Shows the offer the coins and the ad allow, or posts the skip when there is none.
    void Show() override;
    void Hide() override;
    // While shown, the count-down in real time; the frame after it reaches 0, the skip.
    void Update() override;

    float QuickScoreLastTime() const { return m_quickScoreLastTime; }

private:
    engine::Handle<engine::GameObject> m_noAdObj;
    engine::Handle<engine::GameObject> m_coinLessObj;
    engine::Handle<engine::GameObject> m_coinMoreObj;
    UiDynamicLabel* m_countDownLabel = nullptr;
    UiDynamicLabel* m_coinBuyReliveButtonLabel1 = nullptr;
    UiDynamicLabel* m_coinBuyReliveButtonLabel2 = nullptr;
    float m_quickScoreLastTime = 0.0f;
};
