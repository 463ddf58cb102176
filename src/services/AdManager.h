// The ad bridge: shows ads through the ad network (LocalAdClient here), remembers which
// reward a rewarded ad is for and turns each request's end into one bus message. While an
// ad plays PlayAd() is true. The hub, the run flow and the screens call it statically.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/time/Time.h"
#include "frame/types/AdPoint.h"
#include "services/LocalAdClient.h"

#include <string>
#include <string_view>

class AdManager final : public engine::Behaviour {
public:
    // The bridge lives with the start-up scene's objects for the whole game.
    void Awake() override;
    void Update() override { Tick(engine::Time::UnscaledDeltaTime()); }
    // Counts the ad on screen down and dispatches its end once it is over.
    static void Tick(float seconds);

    static bool PlayAd() { return State().PlayAd; }
    static const std::string& AdTag() { return State().AdTag; }
    static LocalAdClient& Client() { return State().Client; }

    // A plain ad is ready.
    static bool HasCacheAd();
    // A rewarded ad is ready (for any point).
    static bool HasCacheAd(AdPoint point);
    // Requests a rewarded ad for the point. A request that cannot be shown fails at once,
    // and a request still on screen when another comes in fails then, so each request of
    // the points with messages ends in exactly one success or failure message.
    static void WatchAd(AdPoint index);
    // Shows a plain ad, without reward or message, when one is ready.
    static void PlayHZIncentivizedAd();

    // The ad network's report of a show's end.
    static void OnAdFinish(std::string_view placementId, AdShowResult showResult);
    static void WatchAdSuccess(std::string_view tag);
    static void WatchAdFail(std::string_view tag);

private:
    struct AdState {
        bool PlayAd = false;
        std::string AdTag;
        LocalAdClient Client;
    };
    static AdState& State();
    // Fails the rewarded request whose ad is still on screen.
    static void FailRewardedUnderWay();
};
