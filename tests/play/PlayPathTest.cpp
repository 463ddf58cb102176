// A first-time player's way through the game from a fresh data folder, in a hidden window in
// English and in simplified Chinese: the splash, the loading screen, the tutorial run, the
// hub's tutorial, the run it starts, its score, the whole hub, a run started from the hub's
// start button, its score and the hub again. The whole-game player taps and drags its way
// there and every place is shot as screenshots/play-path-<step>-<language>.png; nothing may
// warn on the way, the hub's screen shows in the hub and the run's display in the runs, and
// the store holds the coins the player's ledger booked.
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/render/Texture.h"
#include "game/StateManager.h"
#include "support/ScreenshotHarness.h"
#include "support/TempDir.h"
#include "support/WholeGamePlayer.h"
#include "ui/UiManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using M = PlayMoment;

// The way a first evening goes, each place with the scene it is in.
struct Place {
    PlayMoment Moment;
    const char* Name;
    SceneType Scene;
};

constexpr Place Path[] = {
    {M::TutorialRun, "tutorial-run", SceneType::TutorialScene},
    {M::HubTutorial, "hub-tutorial", SceneType::EduScene},
    {M::Run, "run", SceneType::RunScene},
    {M::Score, "score", SceneType::RunScene},
    {M::Hub, "hub", SceneType::EduScene},
    {M::HubAgain, "hub-again", SceneType::EduScene},
};

// Frames the whole way may take; the player's runs last a minute at most.
constexpr std::uint64_t FrameLimit = 60 * 60 * 12;

class PlayPath : public ::testing::TestWithParam<ScreenshotLanguage> {
protected:
    TempDir m_data;
    ScreenshotHarness m_shots{
        {.Game = {.DataDir = m_data.Path(), .Seed = 39}, .Locale = GetParam().Locale, .DrawOnlyShots = true}};
};

TEST_P(PlayPath, AFreshGameGoesFromTheSplashThroughTheTutorialsToRunsAndBackToTheHub) {
    if (!m_shots.Ready()) {
        return;
    }
    WholeGamePlayer player(m_shots.Game(), 39);
    std::vector<PlayMoment> seen;
    std::vector<SceneType> scenes;
    int step = 0;
    player.OnMoment = [&](PlayMoment moment) {
        seen.push_back(moment);
        scenes.push_back(StateManager::Instance()->CurSceneType);
        const auto place = std::find_if(std::begin(Path), std::end(Path),
                                        [&](const Place& p) { return p.Moment == moment; });
        const std::string name = moment == M::Splash    ? "splash"
                                 : moment == M::Loading ? "loading"
                                                        : place->Name;
        const int count = static_cast<int>(std::count(seen.begin(), seen.end(), moment));
        if (count == 1) {
            m_shots.Shot("play-path-" + std::to_string(++step) + "-" + name + "-" + GetParam().Name);
        }
    };
    while (player.Frames() < FrameLimit && std::find(seen.begin(), seen.end(), M::HubAgain) == seen.end()) {
        player.PlayNextStep();
    }

    // Each place of the way in its order, in its scene.
    auto at = seen.begin();
    for (const PlayMoment first : {M::Splash, M::Loading}) {
        at = std::find(at, seen.end(), first);
        ASSERT_NE(at, seen.end()) << "the start-up's place " << static_cast<int>(first) << " never showed";
    }
    for (const Place& place : Path) {
        at = std::find(at, seen.end(), place.Moment);
        ASSERT_NE(at, seen.end()) << place.Name << " never came, or came out of order";
        EXPECT_EQ(scenes[at - seen.begin()], place.Scene) << place.Name;
    }
    EXPECT_TRUE(ScreenshotHarness::Warnings().empty()) << ScreenshotHarness::Warnings().front();
    EXPECT_GE(player.Ledger().Runs, 2);
    EXPECT_EQ(DataManager::Instance()->GetRecordData()->GlobalCoinNum(), player.Ledger().Coins());
}

INSTANTIATE_TEST_SUITE_P(Languages, PlayPath, ::testing::ValuesIn(ShotLanguages),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
