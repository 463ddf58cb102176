#include "ui/ReliveLayer.h"

#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "frame/CustomTimeManager.h"
#include "frame/bus/NotificationUtil.h"
#include "services/AdManager.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"
#include "ui/UiDynamicLabel.h"

#include <algorithm>
#include <stdexcept>

namespace {

UiDynamicLabel& LabelOf(const engine::GameObject* object, const std::string& what,
                        const std::string& layerPath) {
    auto* creator = object ? object->GetComponent<AutoCreateDynamicLabel>() : nullptr;
    if (!creator) {
        throw std::invalid_argument("ReliveLayer: " + layerPath + " has no label for " + what);
    }
    return creator->AutoCreateUiLabel();
}

engine::GameObject* Offer(const engine::GameObject* root, const char* name, const std::string& layerPath) {
    engine::GameObject* offer = root->FindChild(name);
    if (!offer) {
        throw std::invalid_argument("ReliveLayer: " + layerPath + " has no \"" + name + "\"");
    }
    return offer;
}

// The price label of an offer: the label of child 0 of its child 0 (the coin button).
const engine::GameObject* PriceLabelOf(const engine::GameObject* offer) {
    return buttonparts::ChildOf(buttonparts::ChildOf(offer, 0), 0);
}

void ShowPrice(UiDynamicLabel& label, int price) {
    label.UpdateDynamicLabel(0, price);
    label.Update();
}

} // namespace

int ReliveLayer::ShownSeconds(float secondsLeft) {
    return static_cast<int>(secondsLeft) + 1;
}

ReliveLayer::ReliveLayer(const UiLayerConfig& config) : TweenedUiLayer(config) {
    const engine::GameObject* root = GetGameObject();
    engine::GameObject* noAd = Offer(root, "NoAd", config.LayerPath);
    engine::GameObject* coinMore = Offer(root, "CoinMore", config.LayerPath);
    m_noAdObj = noAd;
    m_coinLessObj = Offer(root, "CoinLess", config.LayerPath);
    m_coinMoreObj = coinMore;
    m_countDownLabel = &LabelOf(root->FindChild("CountdownLabel"), "the count-down", config.LayerPath);
    m_coinBuyReliveButtonLabel1 = &LabelOf(PriceLabelOf(noAd), "the price of \"NoAd\"", config.LayerPath);
    m_coinBuyReliveButtonLabel2 =
        &LabelOf(PriceLabelOf(coinMore), "the price of \"CoinMore\"", config.LayerPath);
}

void ReliveLayer::Show() {
    if (m_show) {
        return;
    }
    const int price = DataBalance::Instance()->RelivePrice();
    const bool ad = AdManager::HasCacheAd(AdPoint::Resurgence);
    const bool coins = DataManager::Instance()->GetRecordData()->GlobalCoinNum() >= price;
    if (!ad && !coins) {
        m_quickScoreLastTime = 0.0f;
        NotificationUtil::NoArgsMessage(MessageType::GameReliveSkip);
        return;
    }
    m_quickScoreLastTime = CountDownSeconds;
    ShowPrice(*m_coinBuyReliveButtonLabel1, price);
    ShowPrice(*m_coinBuyReliveButtonLabel2, price);
    m_countDownLabel->UpdateDynamicLabel(0, static_cast<int>(CountDownSeconds));
    m_countDownLabel->Update();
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
    if (m_quickScoreLastTime == 0.0f) {
        NotificationUtil::NoArgsMessage(MessageType::GameReliveSkip);
        return;
    }
    m_quickScoreLastTime = std::max(m_quickScoreLastTime - CustomTimeManager::GetReleTime(), 0.0f);
    m_countDownLabel->UpdateDynamicLabel(0, ShownSeconds(m_quickScoreLastTime));
    m_countDownLabel->Update();
}
