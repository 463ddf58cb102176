// The ad network on this platform, which has none: a local stand-in that is ready for both
// placements unless the setting TAGALONG_ADS is "off", and plays each ad as a count-down
// of ShowSeconds of unscaled game time that ends finished. AdManager owns it and ticks it.
#pragma once

#include <optional>
#include <string_view>

enum class AdShowResult { Failed, Skipped, Finished };

// How a show ended, as the ad network reports it to its listener.
struct AdEnd {
    std::string_view Placement;
    AdShowResult Result = AdShowResult::Failed;
};

class LocalAdClient {
public:
    static constexpr std::string_view RewardedPlacement = "rewardedVideo";
    static constexpr std::string_view PlainPlacement = "video";
    static constexpr float ShowSeconds = 3.0f;

    // False when TAGALONG_ADS is "off"; ads are on otherwise.
    static bool EnabledBySetting();

    LocalAdClient() : m_enabled(EnabledBySetting()) {}
    explicit LocalAdClient(bool enabled) : m_enabled(enabled) {}

    bool IsReady(std::string_view placement) const;
    // Starts the placement's count-down; a show under way is replaced without an end.
    void Show(std::string_view placement);
    bool IsShowing() const { return !m_showing.empty(); }
    std::string_view Showing() const { return m_showing; }
    // What is left of the show under way; 0 when none is.
    float SecondsLeft() const { return IsShowing() ? m_secondsLeft : 0.0f; }
    // Ends the show under way without a report of its own.
    void Stop() { m_showing = {}; }
    // Runs the count-down; the show's end on the frame it reaches zero.
    std::optional<AdEnd> Advance(float seconds);

private:
    bool m_enabled;
    std::string_view m_showing;
    float m_secondsLeft = 0.0f;
};
