// The analytics bridge: the ad clicks and views and the characters' deaths as named events.
// This platform's analytics client is a stand-in that writes each event to the engine log,
// at debug level, and nowhere else. Called by AdManager and by the run when a character dies.
#pragma once

#include "engine/core/Behaviour.h"
#include "frame/types/AdPoint.h"

#include <string_view>

class AnalyticsManager final : public engine::Behaviour {
public:
    // Starts the client's session.
    void Start() override;

    static void ClickAd(AdPoint type);
    static void WatchAd(AdPoint type);
    static void SendCharactorDeadEvent(std::string_view charactorId, std::string_view deadReason);
    static void SendGameOverEvent(long durationMillisecound, int score) {
        static_cast<void>(durationMillisecound);
        static_cast<void>(score);
    }
};
