/*
 * Answers game-service and sharing requests on a platform that has no such service. Reports,
 * log-in and view requests end in the log, while ShareImage saves its picture and then calls one
 * of the two share results itself. The share results run their hook and then post a bus message;
 * the login results run their hook and then set the login flag. Flag and hooks are both reached
 * through State.
 */
#include "frame/GameService.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/config/ExternalPageConfig.h"
#include "frame/context/GameContext.h"

#include <filesystem>
#include <fstream>
#include <string>

GameService::ServiceState& GameService::State() {
    // Looked up anew on each call, so the flag and the hooks follow whichever context is current
    // at that moment.
    return GameContext::Current().Get<ServiceState>();
}

void GameService::ReportAchievement(AchievementType achievementType, float percentage) {
    // The achievement is logged as its number, and std::to_string prints six decimals:
    // UnlockAllIslands at 50 percent gives "2 50.000000%".
    engine::Log::Info("GameService ReportAchievement " + std::to_string(static_cast<int>(achievementType)) +
                      " " + std::to_string(percentage) + "%: no game service on this platform");
}

void GameService::ReportSingleRunDistance(int distance) {
    engine::Log::Info("GameService ReportSingleRunDistance " + std::to_string(distance) +
                      ": no game service on this platform");
}

void GameService::ReportScore(std::string_view rankName, int score) {
    engine::Log::Info("GameService ReportScore " + std::string(rankName) + " " + std::to_string(score) +
                      ": no game service on this platform");
}

void GameService::Login() {
    engine::Log::Info("GameService Login: no game service on this platform");
}

void GameService::Logout() {
    engine::Log::Info("GameService Logout: no game service on this platform");
}

void GameService::ShowView() {
    engine::Log::Info("GameService ShowView: no game service on this platform");
}

void GameService::ShowLBView() {
    engine::Log::Info("GameService ShowLBView: no game service on this platform");
}

void GameService::ShowACView() {
    engine::Log::Info("GameService ShowACView: no game service on this platform");
}

void GameService::ShareImage(std::string_view text, const std::vector<std::uint8_t>& imageData) {
    if (imageData.empty()) {
        engine::Log::Warning("ShareImage: there is no picture to share");
        OnShareImageCancel();
        return;
    }
    const std::filesystem::path file = GameContext::Current().Engine().DataPath() / "share.png";
    // Binary mode keeps the picture bytes from newline translation, and truncation leaves no tail
    // of a longer earlier picture.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(imageData.data()),
              static_cast<std::streamsize>(imageData.size()));
    // Closed before the test because buffered bytes may be written only now. A failed open, write
    // or close leaves the stream in a failed state, so one test covers all three.
    out.close();
    if (!out) {
        engine::Log::Error("ShareImage: could not write " + file.string());
        OnShareImageCancel();
        return;
    }
    std::string line = "ShareImage \"";
    line += text;
    line += "\": ";
    line += file.string();
    engine::Log::Info(line);
    OnShareImageDone();
}

void GameService::OnShareImageDone() {
    // Calling an empty std::function throws std::bad_function_call, hence the test before the hook
    // is run.
    if (Hooks().ShareImageDone) {
        Hooks().ShareImageDone();
    }
    NotificationUtil::NoArgsMessage(MessageType::FinishSharePoster);
}

void GameService::OnShareImageCancel() {
    if (Hooks().ShareImageCancel) {
        Hooks().ShareImageCancel();
    }
    NotificationUtil::NoArgsMessage(MessageType::CancelSharePoster);
}

void GameService::OnDisagreeRecording() {
    NotificationUtil::NoArgsMessage(MessageType::DisagreeRecord);
}

void GameService::OnLoginSuccess() {
    // The hook runs before the flag changes, so LoginGCSuccess() read inside it still gives the
    // earlier value.
    if (Hooks().LoginSuccess) {
        Hooks().LoginSuccess();
    }
    State().LoginGCSuccess = true;
}

void GameService::OnLoginError(std::string_view errorMessage) {
    if (Hooks().LoginError) {
        Hooks().LoginError(errorMessage);
    }
    State().LoginGCSuccess = false;
}

void GameService::OnOldShowEvaluateView(std::string_view) {
    engine::OpenURL(ExternalPageConfig::Instance()->StorePage);
}
