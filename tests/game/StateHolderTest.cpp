// The state holder's reports to the game service and the ad state's gift clock.
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RecordData.h"
#include "engine/platform/Log.h"
#include "frame/GameService.h"
#include "game/StateManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// Starts a whole game in the harness and checks which reports a sync sends from the stored
// records, then how the ad state times its next gift. Service calls are seen as text in the engine
// log, so the log is cleared just before the sync under test. The space closing the helper's line
// keeps achievement 1 from matching a line for achievement 10.
std::string AchievementLine(GameService::AchievementType type) {
    return "ReportAchievement " + std::to_string(static_cast<int>(type)) + " ";
}

TEST(StateHolderReports, BestDistanceOfExactlyAThousandEarnsTheFirstDistanceAchievementOnly) {
    GameHarness game({.TutorialFinished = true});
    game.FinishStartUp();
    DataManager::Instance()->GetRecordData()->SetValue(RecordDataType::SingleMostDistance, 1000);
    engine::Log::Clear();
    StateManager::Instance()->SynToServer();
    EXPECT_TRUE(engine::Log::Contains("ReportSingleRunDistance 1000"));
    EXPECT_TRUE(engine::Log::Contains(AchievementLine(GameService::AchievementType::DistanceOver1000)));
    EXPECT_FALSE(engine::Log::Contains(AchievementLine(GameService::AchievementType::DistanceOver3000)));
    EXPECT_FALSE(engine::Log::Contains(AchievementLine(GameService::AchievementType::UnlockAllIslands)));
}

TEST(AdState, GiftClockCountsDownFromTheLastGift) {
    GameHarness game({.TutorialFinished = true});
    game.FinishStartUp();
    AdStateManager* ads = StateManager::Instance()->AdState;
    const std::int64_t interval = DataBalance::Instance()->GetGiftTimeSpace();
    ASSERT_GT(interval, 0);

    ads->UpdateGiftTime();
    EXPECT_EQ(ads->GetCanGiftLastTime(), interval);
    EXPECT_EQ(game.Engine().Prefs().GetString("LastShowGiftTime"), std::to_string(game.Clock().NowTicks()))
        << "the gift time is saved at once";
    // Right after a gift the wait equals the whole interval, so this advance uses it up: interval
    // minus interval is 0, and the button may show.
    game.Clock().Advance(interval);
    EXPECT_LE(ads->GetCanGiftLastTime(), 0);

    EXPECT_TRUE(ads->CanShowGiftButton());
    // The gift is still due here, so the flag alone hides the button.
    ads->ShowWelFareLayer = true;
    EXPECT_FALSE(ads->CanShowGiftButton());
}

} // namespace
