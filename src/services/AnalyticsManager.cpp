#include "services/AnalyticsManager.h"

#include "engine/platform/Log.h"

#include <array>
#include <cstddef>
#include <string>

namespace {

// The click and view events by ad point; the last two points log none.
struct AdEvents {
    std::string_view Click;
    std::string_view Watch;
};
constexpr std::array<AdEvents, 9> AdEventNames = {{
    {"click_homepagegift", "watch_ad_homepagegift"},
    {"click_welfare", "watch_ad_welfare"},
    {"click_sponsor", "watch_ad_sponsor"},
    {"click_resurgence", "watch_ad_resurgence"},
    {"click_doubleup", "watch_ad_doubleup"},
    {"click_specialbox", "watch_ad_specialbox"},
    {"click_startmenu", "watch_ad_startmenu"},
    {},
    {},
}};

const AdEvents& EventsOf(AdPoint type) {
    return AdEventNames.at(static_cast<std::size_t>(type));
}

void LogEvent(std::string_view name, std::string_view parameters = {}) {
    if (name.empty()) {
        return;
    }
    std::string line = "Analytics event ";
    line += name;
    line += parameters;
    engine::Log::Debug(line);
}

} // namespace

void AnalyticsManager::Start() {
    engine::Log::Debug("Analytics session started");
}

void AnalyticsManager::ClickAd(AdPoint type) {
    LogEvent(EventsOf(type).Click);
}

void AnalyticsManager::WatchAd(AdPoint type) {
    LogEvent(EventsOf(type).Watch);
}

void AnalyticsManager::SendCharactorDeadEvent(std::string_view charactorId, std::string_view deadReason) {
    std::string parameters = " charactor_id=";
    parameters += charactorId;
    parameters += " dead_reason=";
    parameters += deadReason;
    LogEvent("charactor_dead", parameters);
}
