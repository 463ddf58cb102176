/*
 * Offers a relive for an advert or for coins while a count-down runs. Show picks one of three
 * looks from what the player can use, or sends the skip message at once if there is nothing to
 * offer. Update counts down and sends the same message after the time has run out.
 */
#include "ui/ReliveLayer.h"

#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"
#include "frame/CustomTimeManager.h"
#include "frame/bus/NotificationUtil.h"
#include "services/AdManager.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"
#include "ui/UiDynamicLabel.h"

#include <algorithm>
#include <string_view>

namespace {

// The label of the part at `path`, its wrapper made; null when the part is not there.
UiDynamicLabel* LabelOf(const engine::PartScope& parts, std::string_view path) {
    AutoCreateDynamicLabel* creator = parts.Require<AutoCreateDynamicLabel>(path);
    return creator ? &creator->AutoCreateUiLabel() : nullptr;
}

void ShowPrice(UiDynamicLabel& label, int price) {
    label.UpdateDynamicLabel(0, price);
    label.Update();
}

} // namespace

// Cuts the fraction and adds one, so 4.2 left reads 5 and 0.3 reads 1; at exactly 0 it still reads
// 1.
int ReliveLayer::ShownSeconds(float secondsLeft) {
    return static_cast<int>(secondsLeft) + 1;
}

ReliveLayer::ReliveLayer(const UiLayerConfig& config) : TweenedUiLayer(config) {
    const engine::PartBinder parts = BindParts();
    m_noAdObj = parts.Require<engine::GameObject>("NoAd");
    m_coinLessObj = parts.Require<engine::GameObject>("CoinLess");
    m_coinMoreObj = parts.Require<engine::GameObject>("CoinMore");
    m_countDownLabel = LabelOf(parts, "CountdownLabel");
    m_coinBuyReliveButtonLabel1 = LabelOf(parts, "NoAd/CoinReliveButton/PriceLabel");
    m_coinBuyReliveButtonLabel2 = LabelOf(parts, "CoinMore/CoinReliveButton/PriceLabel");
    parts.Check();
}

void ReliveLayer::Show() {
    if (m_show) {
        return;
    }
    const int price = DataBalance::Instance()->RelivePrice();
    const bool ad = AdManager::HasCacheAd(AdPoint::Resurgence);
    // Holding exactly the price is enough.
    const bool coins = DataManager::Instance()->GetRecordData()->GlobalCoinNum() >= price;
    // Returns before the base Show, so the layer does not open and the looks stay untouched.
    if (!ad && !coins) {
        m_quickScoreLastTime = 0.0f;
        NotificationUtil::NoArgsMessage(MessageType::GameReliveSkip);
        return;
    }
    m_quickScoreLastTime = CountDownSeconds;
    ShowPrice(*m_coinBuyReliveButtonLabel1, price);
    ShowPrice(*m_coinBuyReliveButtonLabel2, price);
    // Written directly, as ShownSeconds would read one too many on the full time.
    m_countDownLabel->UpdateDynamicLabel(0, static_cast<int>(CountDownSeconds));
    m_countDownLabel->Update();
    // With the case of neither ruled out above, exactly one of the three looks is on.
    buttonparts::SetShown(m_coinMoreObj, ad && coins);
    buttonparts::SetShown(m_coinLessObj, ad && !coins);
    buttonparts::SetShown(m_noAdObj, !ad && coins);
    TweenedUiLayer::Show();
}

void ReliveLayer::Hide() {
    if (!m_show) {
        return;
    }
    TweenedUiLayer::Hide();
    m_quickScoreLastTime = 0.0f;
}

void ReliveLayer::Update() {
    if (!m_show) {
        return;
    }
    // The exact comparison works because the clamp below ends on 0.0f itself. As it comes before
    // the subtraction, the skip goes out one tick after the time reaches zero, and again on each
    // tick until the layer is hidden.
    if (m_quickScoreLastTime == 0.0f) {
        NotificationUtil::NoArgsMessage(MessageType::GameReliveSkip);
        return;
    }
    m_quickScoreLastTime = std::max(m_quickScoreLastTime - CustomTimeManager::GetReleTime(), 0.0f);
    m_countDownLabel->UpdateDynamicLabel(0, ShownSeconds(m_quickScoreLastTime));
    m_countDownLabel->Update();
}
