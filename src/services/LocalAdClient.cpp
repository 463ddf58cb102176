/*
 * Holds one show at a time: m_showing is both its placement and the running flag, set by Show and
 * cleared by Advance when the seconds run out.
 */
#include "services/LocalAdClient.h"

#include <cstdlib>

bool LocalAdClient::EnabledBySetting() {
    const char* setting = std::getenv("TAGALONG_ADS");
    return setting == nullptr || std::string_view(setting) != "off";
}

bool LocalAdClient::IsReady(std::string_view placement) const {
    return m_enabled && (placement == RewardedPlacement || placement == PlainPlacement);
}

void LocalAdClient::Show(std::string_view placement) {
    if (!IsReady(placement)) {
        return;
    }
    // Keeps the class's own constant, not the argument, whose text may be gone before the show
    // ends.
    m_showing = placement == RewardedPlacement ? RewardedPlacement : PlainPlacement;
    m_secondsLeft = ShowSeconds;
}

std::optional<AdEnd> LocalAdClient::Advance(float seconds) {
    if (!IsShowing()) {
        return std::nullopt;
    }
    m_secondsLeft -= seconds;
    if (m_secondsLeft > 0.0f) {
        return std::nullopt;
    }
    // Built before m_showing is cleared, since the report carries the placement.
    const AdEnd end{m_showing, AdShowResult::Finished};
    m_showing = {};
    return end;
}
