/*
 * Turns the hub's button and ad messages into calls on the settings, the localization, the game
 * service, the ads and the hub screen. Register puts the handlers on the controller and keeps a
 * pointer to it, because the controller later runs the two share routines. Where a handler uses
 * the number in e.State, it checks the range first. Ads and poster shares work in two halves: one
 * message starts the request, and a later one brings the result and pays the coins. For posters, a
 * pending mark in GameData links the two halves.
 */
#include "game/flow/EduServiceActions.h"

#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/SettingData.h"
#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/render/Texture.h"
#include "frame/GameService.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/config/ExternalPageConfig.h"
#include "frame/types/AdPoint.h"
#include "game/StateManager.h"
#include "game/flow/EduCoinActions.h"
#include "game/flow/EduGameController.h"
#include "game/flow/RunFlow.h"
#include "pools/TextureCache.h"
#include "services/AdManager.h"
#include "services/LocalizationManager.h"
#include "ui/MainUiLayer.h"
#include "ui/UiManager.h"

#include <string>

namespace {

GameData& Game() {
    return *DataManager::Instance()->GetGameData();
}

AdStateManager& AdState() {
    return *StateManager::Instance()->AdState;
}

MainUiLayer& HubScreen() {
    return UiManager::Instance()->MainUi();
}

} // namespace

// Has to run before a share message arrives: ShareGame and SharePoster start their routines
// through m_controller, which is null until here. The handlers are bound to this object, so it
// must outlive their registration. Handlers that take event arguments name their message type in
// EventHandler::Of as well.
void EduServiceActions::Register(EduGameController& controller) {
    m_controller = &controller;
    using M = MessageType;
    using A = EduServiceActions;
    controller.AddEventHandler(M::MusicSwitch, EventHandler::Of<&A::MusicSwitch>(this));
    controller.AddEventHandler(M::SoundSwitch, EventHandler::Of<&A::SoundSwitch>(this));
    controller.AddEventHandler(M::QualitySwitch, EventHandler::Of<&A::QualitySwitch>(this));
    controller.AddEventHandler(M::LanguageSwitch,
                               EventHandler::Of<M::LanguageSwitch, &A::LanguageSwitch>(this));
    controller.AddEventHandler(M::ShowGameCenter, EventHandler::Of<&A::ShowGameCenter>(this));
    controller.AddEventHandler(M::ShowAchievementUI,
                               EventHandler::Of<M::ShowAchievementUI, &A::ShowAchievementUI>(this));
    controller.AddEventHandler(M::ShowRankUI, EventHandler::Of<M::ShowRankUI, &A::ShowRankUI>(this));
    controller.AddEventHandler(M::ShowCommunity, EventHandler::Of<&A::ShowCommunity>(this));
    controller.AddEventHandler(M::ConnectUs, EventHandler::Of<M::ConnectUs, &A::ConnectUs>(this));
    controller.AddEventHandler(M::WatchAd, EventHandler::Of<M::WatchAd, &A::WatchAd>(this));
    controller.AddEventHandler(M::GetGiftSuccess, EventHandler::Of<&A::GetGiftSuccess>(this));
    controller.AddEventHandler(M::GetGiftFail, EventHandler::Of<&A::GetGiftFail>(this));
    controller.AddEventHandler(M::GetWelfareSuccess, EventHandler::Of<&A::GetWelfareSuccess>(this));
    controller.AddEventHandler(M::GetWelfareFail, EventHandler::Of<&A::CloseFloats>(this));
    controller.AddEventHandler(M::ShareFloatClose, EventHandler::Of<&A::CloseFloats>(this));
    controller.AddEventHandler(M::WelfareFloatClose, EventHandler::Of<&A::CloseFloats>(this));
    controller.AddEventHandler(M::ShareGame, EventHandler::Of<&A::ShareGame>(this));
    controller.AddEventHandler(M::SharePoster, EventHandler::Of<M::SharePoster, &A::SharePoster>(this));
    controller.AddEventHandler(M::FinishSharePoster, EventHandler::Of<&A::FinishSharePoster>(this));
    controller.AddEventHandler(M::CancelSharePoster, EventHandler::Of<&A::CancelSharePoster>(this));
}

// The settings screen's switches.

void EduServiceActions::MusicSwitch() {
    RunFlow::SwitchMusic();
}

void EduServiceActions::SoundSwitch() {
    RunFlow::SwitchSound();
}

void EduServiceActions::QualitySwitch() {
    // A two-way toggle: HighQuality becomes LowQuality, and whatever else is stored becomes
    // HighQuality. The record is saved at once, so the choice does not depend on a later save.
    SettingData& settings = *DataManager::Instance()->GetSettingData();
    const bool high = settings.QualityType() == CustomQualityType::HighQuality;
    settings.SetQualityType(high ? CustomQualityType::LowQuality : CustomQualityType::HighQuality);
    settings.Save();
}

// The game keeps its language; every label reads its text and font again.
void EduServiceActions::LanguageSwitch(ButtonClickEventArgs& /*e*/) {
    // The language changes before the message goes out, so a label that reads its text on
    // ChangeLanguage already gets the new one.
    LocalizationManager::Instance()->SwitchToNextLanguage();
    NotificationUtil::NoArgsMessage(MessageType::ChangeLanguage);
}

// The game service's screens, and the publisher's pages.

void EduServiceActions::ShowGameCenter() {
    GameService::ShowView();
}

void EduServiceActions::ShowAchievementUI(ButtonClickEventArgs& /*e*/) {
    GameService::ShowACView();
}

void EduServiceActions::ShowRankUI(ButtonClickEventArgs& /*e*/) {
    GameService::ShowLBView();
}

// The community button is kept disabled.
void EduServiceActions::ShowCommunity() {}

void EduServiceActions::ConnectUs(ButtonClickEventArgs& e) {
    const auto& pages = ExternalPageConfig::Instance()->ContactPages;
    // e.State is an index into the configured pages: with three pages, 0 to 2 open one, while 3 or
    // -1 is logged and dropped. The test for negatives matters, since the cast to size_t below
    // would turn -1 into a huge index. An empty list refuses every index.
    if (e.State < 0 || e.State >= static_cast<int>(pages.size())) {
        engine::Log::Warning("EduServiceActions: ConnectUs for no contact page " + std::to_string(e.State));
        return;
    }
    engine::OpenURL(pages[static_cast<std::size_t>(e.State)]);
}

// Rewarded ads: the bridge answers each request with one result.

void EduServiceActions::WatchAd(ButtonClickEventArgs& e) {
    // The cast below would accept any number, so it is held between Gift and StartMenu, both
    // included. This relies on those two staying the lowest and highest ad points.
    if (e.State < static_cast<int>(AdPoint::Gift) || e.State > static_cast<int>(AdPoint::StartMenu)) {
        engine::Log::Warning("EduServiceActions: WatchAd for no ad point " + std::to_string(e.State));
        return;
    }
    AdManager::WatchAd(static_cast<AdPoint>(e.State));
}

void EduServiceActions::GetGiftSuccess() {
    // GetGiftFail makes the same call, so the gift time is updated whatever the ad's outcome; only
    // success pays.
    AdState().UpdateGiftTime();
    EduCoinActions::AddCoins(DataBalance::Instance()->GetGiftAchieve());
    HubScreen().ShowCoinEffect();
}

void EduServiceActions::GetGiftFail() {
    AdState().UpdateGiftTime();
}

void EduServiceActions::GetWelfareSuccess() {
    EduCoinActions::AddCoins(DataBalance::Instance()->GetWelfareAchieve());
    // Unlike the gift, the welfare offer has a float on the hub screen, which is closed before the
    // coin burst is shown.
    HubScreen().HideFloat();
    HubScreen().ShowCoinEffect();
}

void EduServiceActions::CloseFloats() {
    HubScreen().HideFloat();
}

// Sharing, each at the end of the frame, when it is fully drawn.

void EduServiceActions::ShareGame() {
    m_controller->StartRoutine(DelayShareImage(), "DelayShareImage");
}

engine::Routine EduServiceActions::DelayShareImage() {
    co_await engine::WaitForEndOfFrame();
    GameService::ShareImage(RunFlow::ShareCaption, Util::CaptureScreenshotAll());
}

void EduServiceActions::SharePoster(ButtonClickEventArgs& e) {
    if (e.State < 0 || e.State >= GameData::PosterCount) {
        engine::Log::Warning("EduServiceActions: SharePoster for no poster " + std::to_string(e.State));
        return;
    }
    // The mark is set before the routine starts, because FinishSharePoster pays only while a
    // poster is pending.
    Game().PreSharePoster(e.State);
    m_controller->StartRoutine(DelaySharePoster(), "DelaySharePoster");
}

engine::Routine EduServiceActions::DelaySharePoster() {
    co_await engine::WaitForEndOfFrame();
    // Fetched after the wait, so it is the poster loaded at the end of the frame, and the routine
    // is not suspended again while it uses the reference.
    const auto& poster = TextureCache::Instance()->GetPoster();
    if (!poster) {
        engine::Log::Warning("EduServiceActions: no poster is loaded; nothing is shared");
        // With no image nothing is sent to the game service, so no share result can be expected to
        // clear the mark; it is taken back here.
        Game().CancelSharePoster();
        co_return;
    }
    GameService::ShareImage(RunFlow::ShareCaption, poster->EncodePng());
}

void EduServiceActions::FinishSharePoster() {
    GameData& game = Game();
    // A finish with no poster pending, such as a repeated one, pays nothing. The share is
    // completed and saved in the game record before the coins are added.
    if (!game.HasPreSharePoster()) {
        return;
    }
    game.FinishSharePoster();
    game.Save();
    EduCoinActions::AddCoins(DataBalance::Instance()->GetSharePosterAchieve());
    HubScreen().HideFloat();
    HubScreen().ShowCoinEffect();
}

void EduServiceActions::CancelSharePoster() {
    GameData& game = Game();
    // A cancel with no poster pending changes nothing and leaves the hub screen's float as it is.
    if (game.HasPreSharePoster()) {
        game.CancelSharePoster();
        HubScreen().HideFloat();
    }
}
