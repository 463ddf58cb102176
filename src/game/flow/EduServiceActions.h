// The hub's settings switches, game-service buttons, contact pages, rewarded ads and
// sharing: the settings screen's switches save the settings record, the contact buttons
// open the configured pages, the gift and welfare ads pay their coins (with the hub screen's
// coin burst), and the share buttons share a screenshot or a poster (a completed poster
// share pays once); the floats on the hub screen close when their offer ends.
// EduGameController holds one and registers its handlers on the bus.
#pragma once

#include "engine/routine/Routine.h"
#include "frame/bus/EventArgs.h"

class EduGameController;

class EduServiceActions {
public:
    void Register(EduGameController& controller);

private:
    void MusicSwitch();
    void SoundSwitch();
    void QualitySwitch();
    void LanguageSwitch(ButtonClickEventArgs& e);
    void ShowGameCenter();
    void ShowAchievementUI(ButtonClickEventArgs& e);
    void ShowRankUI(ButtonClickEventArgs& e);
    void ShowCommunity();
    void ConnectUs(ButtonClickEventArgs& e);
    void WatchAd(ButtonClickEventArgs& e);
    void GetGiftSuccess();
    void GetGiftFail();
    void GetWelfareSuccess();
    // The welfare and share floats closed: the welfare ad failed or a float's close button.
    void CloseFloats();
    void ShareGame();
    void SharePoster(ButtonClickEventArgs& e);
    void FinishSharePoster();
    void CancelSharePoster();

    engine::Routine DelayShareImage();
    engine::Routine DelaySharePoster();

    EduGameController* m_controller = nullptr;
};
