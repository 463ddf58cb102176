#include "services/AnalyticsManager.h"

#include "engine/platform/Log.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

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

// The event lines are built in one buffer kept with room for the longest, so an event logged
// mid-run (an animal's death) takes no memory.
constexpr std::size_t LineRoom = 128;

std::string& LineBuffer() {
    static std::string line = [] {
        std::string room;
        room.reserve(LineRoom);
        return room;
    }();
    return line;
}

// Logs "Analytics event <name>" followed by the parts, as they stand.
template <class... Parts>
void LogEvent(std::string_view name, Parts... parts) {
    if (name.empty()) {
        return;
    }
    std::string& line = LineBuffer();
    line.assign("Analytics event ");
    line += name;
    (line += ... += std::string_view(parts));
    engine::Log::Debug(line);
}

} // namespace

void AnalyticsManager::Start() {
    LineBuffer();
    engine::Log::Debug("Analytics session started");
}

void AnalyticsManager::ClickAd(AdPoint type) {
    LogEvent(EventsOf(type).Click);
}

void AnalyticsManager::WatchAd(AdPoint type) {
    LogEvent(EventsOf(type).Watch);
}

void AnalyticsManager::SendCharactorDeadEvent(std::string_view charactorId, std::string_view deadReason) {
    LogEvent("charactor_dead", " charactor_id=", charactorId, " dead_reason=", deadReason);
}
