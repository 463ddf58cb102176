/*
 * Controls a run's time and state together: a pause, slow motion or ramp sets the global rate in
 * CustomTimeManager and the matching state in the run's RunGameState. Pause and Resume are a pair
 * joined by m_interrupted, the only state the object itself holds. ReliveOffer and Relive are
 * routines that change the rate step by step over frames, Relive starting from whatever rate the
 * offer has reached. The remaining functions reset a run, leave it, or change and save stored
 * data.
 */
#include "game/flow/RunFlow.h"

#include "course/level/LevelConfigManager.h"
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/HandleType.h"
#include "data/RecordData.h"
#include "data/SettingData.h"
#include "frame/CustomTimeManager.h"
#include "frame/GameService.h"
#include "frame/GlobalStringConst.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/GameContext.h"
#include "game/SceneManager.h"
#include "game/StateManager.h"
#include "pools/PoolManager.h"
#include "run/MainManager.h"
#include "run/camera/CameraManager.h"
#include "run/character/CharacterManager.h"
#include "run/input/InputManager.h"
#include "run/state/RunStateManager.h"
#include "services/AudioManager.h"
#include "services/ShareManager.h"
#include "ui/UiManager.h"

#include <algorithm>
#include <bitset>

namespace {

// The looping sound of running feet (entry 6 of the audio names).
constexpr std::string_view RunSoundName = GlobalStringConst::AudioTypeStr[6];

// One bit per layer type, kept in the current GameContext because the layer functions are static
// and have no object to hold it.
struct FlowLayers {
    std::bitset<static_cast<std::size_t>(UiLayerType::UiLayerTypeCount)> Shown;
};

void ShowRunScreens() {
    RunFlow::ShowLayer(UiLayerType::GameLayer);
    RunFlow::ShowLayer(UiLayerType::GameBaseLayer);
}

} // namespace

RunGameState& RunFlow::Game() {
    return *RunStateManager::Current().Game;
}

void RunFlow::ShowLayer(UiLayerType type) {
    GameContext::Current().Get<FlowLayers>().Shown.set(static_cast<std::size_t>(type));
    UiManager::Instance()->ShowLayer(type);
}

void RunFlow::HideLayer(UiLayerType type) {
    GameContext::Current().Get<FlowLayers>().Shown.reset(static_cast<std::size_t>(type));
    UiManager::Instance()->HideLayer(type);
}

bool RunFlow::IsShown(UiLayerType type) {
    return GameContext::Current().Get<FlowLayers>().Shown.test(static_cast<std::size_t>(type));
}

void RunFlow::MusicBackGroud() {
    AudioManager::Instance()->MusicBackGroud();
}

void RunFlow::MusicForeGround() {
    AudioManager::Instance()->MusicForeGround();
}

void RunFlow::Pause(UiLayerType screen) {
    EnterPause();
    MusicBackGroud();
    ShowLayer(screen);
}

void RunFlow::HoldStill() {
    EnterPause();
    ShowLayer(UiLayerType::PauseLayer);
}

void RunFlow::EnterPause() {
    RunGameState& game = Game();
    CustomTimeManager::SetFpsRate(0.0f);
    // A second pause finds the state already at Pause and leaves the kept one alone. A theme
    // change paused twice is therefore still kept as ThemeChange.
    if (game.State != RunGameStateType::Pause) {
        m_interrupted = game.State;
    }
    game.Pause();
}

void RunFlow::Resume() {
    RunGameState& game = Game();
    CustomTimeManager::SetFpsRate(1.0f);
    // Of the kept states only ThemeChange is restored; an interrupted ReliveAnswer, for example,
    // continues as Play.
    game.State = m_interrupted == RunGameStateType::ThemeChange ? RunGameStateType::ThemeChange
                                                                : RunGameStateType::Play;
    // Back to the default, so a later Resume without a new pause cannot bring back an old theme
    // change.
    m_interrupted = RunGameStateType::Play;
    if (MainManager* main = MainManager::Find(); main && main->Input) {
        main->Input->OnFocus();
    }
    MusicForeGround();
    HideLayer(UiLayerType::PauseLayer);
    HideLayer(UiLayerType::SharePauseLayer);
}

engine::Routine RunFlow::ReliveOffer(UiLayerType screen) {
    Game().ReliveAnswer();
    float rate = CustomTimeManager::GetFpsRate();
    // Covers a paused run too: a rate of 0 is raised to 0.1 here, since the loop below only
    // multiplies and could not lift it.
    if (rate <= FloorRate) {
        CustomTimeManager::SetFpsRate(FloorRate);
        ShowLayer(screen);
        co_return;
    }
    float factor = SlowFactor;
    bool shown = false;
    // From rate 1 the eleventh pass reaches about 0.946, the first value below 0.95, and shows the
    // screen. The faster factor applies from the next pass, and seven more passes give 0.662,
    // 0.464 and so on down to 0.078, which is raised to 0.1.
    while (true) {
        rate *= factor;
        if (!shown && rate < ScreenRate) {
            shown = true;
            factor = FastSlowFactor;
            ShowLayer(screen);
        }
        // After this clamp the rate is exactly FloorRate when it would have gone lower, which is
        // what ends the loop below.
        rate = std::max(rate, FloorRate);
        CustomTimeManager::SetFpsRate(rate);
        if (rate <= FloorRate) {
            co_return;
        }
        co_await engine::WaitForNextFrame();
    }
}

engine::Routine RunFlow::Relive(UiLayerType screen, std::function<void()> afterRamp) {
    MusicForeGround();
    HideLayer(screen);
    // The reference is read again after each wait, so a state change made during the ramp is
    // noticed on the next frame.
    RunGameState& game = Game();
    game.Play();
    if (MainManager* main = MainManager::Find(); main && main->Character) {
        main->Character->ReliveCharacter();
    }
    float rate = CustomTimeManager::GetFpsRate();
    // A pause stops it (resume restores full speed); a UFO's theme change does not.
    while (rate < 1.0f &&
           (game.State == RunGameStateType::Play || game.State == RunGameStateType::ThemeChange)) {
        // The growth is a multiplication, so the ramp needs a start above 0. From 0.1 it takes 78
        // steps to reach 1, and the last one is capped and goes on without waiting a frame.
        rate = std::min(rate * RampFactor, 1.0f);
        CustomTimeManager::SetFpsRate(rate);
        if (rate < 1.0f) {
            co_await engine::WaitForNextFrame();
        }
    }
    // Reached as well when a pause ended the ramp early, so the run screens and the callback do
    // not depend on the rate having reached 1.
    ShowRunScreens();
    if (afterRamp) {
        afterRamp();
    }
}

void RunFlow::ResetForReplay() {
    DataManager::Instance()->GetRecordData()->ResetUnPersistedData();
    PoolManager* pools = PoolManager::Instance();
    pools->Shelter.Reset();
    pools->Reset();
    LevelConfigManager::Instance()->Restart();
    RunStateManager::Current().Reset();
    // The managers come after the pools, the course and the run states, so they reset against data
    // already back at its start.
    if (MainManager* main = MainManager::Find()) {
        main->Reset();
    }
    MusicForeGround();
}

void RunFlow::StopRunSound() {
    // Stays null when there is no main manager or camera; the removal message is sent all the
    // same.
    engine::Transform* under = nullptr;
    if (MainManager* main = MainManager::Find(); main && main->Camera) {
        under = main->Camera->Ui.Get();
    }
    NotificationUtil::SoundChange(RunSoundName, AudioChangeType::AudioRemove, under);
}

void RunFlow::LeaveForHub() {
    if (MainManager* main = MainManager::Find()) {
        main->DestoryManagers();
    }
    // Set before the scene change, so the hub finds the flag already cleared when it opens.
    StateManager::Instance()->EduState->IsGameFirstIn = false;
    SceneManager::Instance()->ToEduGame();
}

bool RunFlow::PayCharacterShare() {
    DataManager* data = DataManager::Instance();
    GameData* game = data->GetGameData();
    if (!game->HasPreSharePoster()) {
        return false;
    }
    // Cleared before the coins are added, so a second completion message finds nothing pending and
    // pays nothing.
    game->FinishSharePoster();
    RecordData* records = data->GetRecordData();
    records->SetGlobalCoinNum(records->GlobalCoinNum() +
                              DataBalance::Instance()->Config.ShareCharacterAchieve);
    records->Save();
    return true;
}

engine::Routine RunFlow::ShareCharacter() {
    // Marked before the wait, so the share is already pending when the picture is taken and handed
    // over.
    DataManager::Instance()->GetGameData()->PreSharePoster(GameData::CharacterShareIndex);
    co_await engine::WaitForEndOfFrame();
    GameService::ShareImage(ShareCaption, ShareManager::CaptureCharacterCamera());
}

void RunFlow::SwitchMusic() {
    SettingData* settings = DataManager::Instance()->GetSettingData();
    settings->SetOpenMusic(!settings->OpenMusic());
    settings->Save();
}

void RunFlow::SwitchSound() {
    SettingData* settings = DataManager::Instance()->GetSettingData();
    settings->SetOpenSound(!settings->OpenSound());
    settings->Save();
}

void RunFlow::SetHandle(int state) {
    // Checked as an int before the cast, so no value outside HandleType reaches the saved
    // settings.
    if (state < static_cast<int>(HandleType::Low) || state > static_cast<int>(HandleType::High)) {
        return;
    }
    SettingData* settings = DataManager::Instance()->GetSettingData();
    settings->SetHandleType(static_cast<HandleType>(state));
    settings->Save();
}
