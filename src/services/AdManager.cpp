/*
 * Carries an ad request from the call to its result message. WatchAd stores the tag and starts the
 * rewarded ad, Tick waits for the client to report an end, and OnAdFinish turns the result into
 * success or failure, which looks the tag up again to find the point and its message. Plain ads
 * take the same path but only clear PlayAd at their end.
 */
#include "services/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "frame/GlobalStringConst.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/GameContext.h"
#include "services/AnalyticsManager.h"

#include <array>
#include <cstddef>
#include <optional>

namespace {

// The messages of a rewarded ad's result, for the points that have them.
struct AdResultMessages {
    MessageType Success;
    MessageType Failure;
};
// Indexed by the AdPoint value, so the rows must keep the order of that enum: value 3 gives the
// WatchAdRelive pair.
constexpr std::array<AdResultMessages, 6> ResultMessages = {{
    {MessageType::GetGiftSuccess, MessageType::GetGiftFail},
    {MessageType::GetWelfareSuccess, MessageType::GetWelfareFail},
    {MessageType::EduWatchSpecialAdSuccess, MessageType::EduWatchSpecialAdFail},
    {MessageType::WatchAdReliveSuccess, MessageType::WatchAdReliveFail},
    {MessageType::WatchScoreTwiceCoinAdSuccess, MessageType::WatchScoreTwiceCoinAdFail},
    {MessageType::WatchSpecialBoxAdSuccess, MessageType::WatchSpecialBoxAdFail},
}};

// A value from 6 up has no row and gives null; a negative one does too, since the cast makes it
// huge.
const AdResultMessages* MessagesOf(AdPoint point) {
    const auto index = static_cast<std::size_t>(point);
    return index < ResultMessages.size() ? &ResultMessages[index] : nullptr;
}

// The point of a rewarded tag; none, with an error line, for a tag outside the index table.
std::optional<AdPoint> PointOf(std::string_view tag) {
    const auto found = GlobalStringConst::AdTagsIndexDic.find(tag);
    if (found == GlobalStringConst::AdTagsIndexDic.end()) {
        std::string line = "AdManager: no reward for the ad tag \"";
        line += tag;
        line += "\"; the ad counts as failed";
        engine::Log::Error(line);
        return std::nullopt;
    }
    return found->second;
}

} // namespace

AdManager::AdState& AdManager::State() {
    return GameContext::Current().Get<AdState>();
}

void AdManager::Awake() {
    GetGameObject()->GetWorld().DontDestroyOnLoad(GetGameObject());
}

void AdManager::Tick(float seconds) {
    if (const std::optional<AdEnd> end = Client().Advance(seconds)) {
        OnAdFinish(end->Placement, end->Result);
    }
}

bool AdManager::HasCacheAd() {
    return Client().IsReady(LocalAdClient::PlainPlacement);
}

bool AdManager::HasCacheAd(AdPoint point) {
    static_cast<void>(point);
    return Client().IsReady(LocalAdClient::RewardedPlacement);
}

void AdManager::WatchAd(AdPoint index) {
    AnalyticsManager::ClickAd(index);
    // Must come before AdTag is overwritten, because the earlier request's failure is reported
    // under the stored tag.
    FailRewardedUnderWay();
    AdState& state = State();
    state.AdTag = GlobalStringConst::AdTags.at(static_cast<std::size_t>(index));
    if (!HasCacheAd(index)) {
        engine::Log::Warning("AdManager: no rewarded ad is ready for \"" + state.AdTag + "\"");
        WatchAdFail(state.AdTag);
        return;
    }
    state.PlayAd = true;
    state.Client.Show(LocalAdClient::RewardedPlacement);
}

void AdManager::PlayHZIncentivizedAd() {
    // Checked first, so that with no plain ad ready a rewarded request under way is left running.
    if (!HasCacheAd()) {
        return;
    }
    FailRewardedUnderWay();
    State().PlayAd = true;
    Client().Show(LocalAdClient::PlainPlacement);
}

void AdManager::FailRewardedUnderWay() {
    if (Client().Showing() == LocalAdClient::RewardedPlacement) {
        WatchAdFail(State().AdTag);
    }
}

void AdManager::OnAdFinish(std::string_view placementId, AdShowResult showResult) {
    // Stopped before the result is sent, so that a handler asking for a new ad does not find this
    // one still showing and fail it as well.
    if (Client().Showing() == placementId) {
        Client().Stop();
    }
    if (placementId == LocalAdClient::RewardedPlacement) {
        const std::string& tag = State().AdTag;
        switch (showResult) {
        case AdShowResult::Failed:
            engine::Log::Error("Video failed to show");
            WatchAdFail(tag);
            break;
        case AdShowResult::Skipped:
            engine::Log::Warning("Video was skipped - Do NOT reward the player");
            WatchAdFail(tag);
            break;
        case AdShowResult::Finished:
            engine::Log::Info("Video completed - Offer a reward to the player");
            WatchAdSuccess(tag);
            break;
        }
        State().PlayAd = false;
    } else if (placementId == LocalAdClient::PlainPlacement) {
        State().PlayAd = false;
    }
}

void AdManager::WatchAdSuccess(std::string_view tag) {
    // Cleared before the message goes out, so its receivers already see PlayAd() as false.
    State().PlayAd = false;
    // The tag may be a view of AdTag, which a new WatchAd overwrites, so the point is resolved
    // first and used from then on.
    const std::optional<AdPoint> point = PointOf(tag);
    if (!point) {
        return;
    }
    AnalyticsManager::WatchAd(*point);
    if (const AdResultMessages* messages = MessagesOf(*point)) {
        NotificationUtil::NoArgsMessage(messages->Success);
    }
}

void AdManager::WatchAdFail(std::string_view tag) {
    State().PlayAd = false;
    const std::optional<AdPoint> point = PointOf(tag);
    // An unknown tag ends here with only the error line from PointOf and no failure message.
    if (!point) {
        return;
    }
    if (const AdResultMessages* messages = MessagesOf(*point)) {
        NotificationUtil::NoArgsMessage(messages->Failure);
    }
}
