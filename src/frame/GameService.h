// The bridge to the platform's game service and share sheet. This platform has neither:
// the log-in, the service's views, achievements, scores and distances are only logged,
// IsAvailable and IsSupportReplay are false,
// and a share writes its picture to "share.png" in the persistent data directory and
// reports itself done at once. The run's settlement, the hub and the share pauses call it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameService {
public:
    enum class AchievementType {
        DistanceOver1000,
        DistanceOver3000,
        UnlockAllIslands,
        UnlockAllCharactors,
        SportMeeting100,
        SportMeeting200,
    };

    // Optional hooks of the share and login results, none by default.
    struct Callbacks {
        std::function<void()> LoginSuccess;
        std::function<void(std::string_view)> LoginError;
        std::function<void()> ShareImageDone;
        std::function<void()> ShareImageCancel;
    };

    static void ReportAchievement(AchievementType achievementType, float percentage);
    static void ReportSingleRunDistance(int distance);
    static void ReportScore(std::string_view rankName, int score);
    static void Login();
    static void Logout();
    // The service's own screens: its overview, the leaderboards, the achievements.
    static void ShowView();
    static void ShowLBView();
    static void ShowACView();
    static bool IsAvailable() { return false; }
    static bool IsSupportReplay() { return false; }

    // Writes the PNG bytes over the shared picture and reports the share done; an empty
    // picture or one that cannot be written is reported cancelled.
    static void ShareImage(std::string_view text, const std::vector<std::uint8_t>& imageData);

    // The platform's reports.
    static void OnShareImageDone();
    static void OnShareImageCancel();
    static void OnDisagreeRecording();
    static void OnLoginSuccess();
    static void OnLoginError(std::string_view errorMessage);
    // Opens the game's store page (ExternalPageConfig) in the browser, where a player rates
    // it; the message the platform sends along is not read. No address configured, no page.
    static void OnOldShowEvaluateView(std::string_view message);

    static bool LoginGCSuccess() { return State().LoginGCSuccess; }
    static Callbacks& Hooks() { return State().Hooks; }

private:
    struct ServiceState {
        bool LoginGCSuccess = false;
        Callbacks Hooks;
    };
    static ServiceState& State();
};
