// A steady hub frame with the main hub screen shown allocates nothing while its counters
// move: the booted game on the shipped hub in the whole-hub view, the coin counter rolling
// towards a large gift of coins and the popularity bar sliding to a new share.
#include "data/PopularityData.h"
#include "game/flow/ShippedHub.h"
#include "support/Allocations.h"
#include "ui/AutoChangeNumberLabel.h"
#include "ui/MainUiLayer.h"
#include "ui/PopularityValueProcess.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>

namespace {

class MainHubAllocation : public hubtest::HubTest {};

TEST_F(MainHubAllocation, ASteadyHubFrameWithTheCoinCounterRollingAllocatesNothing) {
    const MainUiLayer& screen = UiManager::Instance()->MainUi();
    Step(60);
    ASSERT_TRUE(screen.IsShow());
    SetCoins(Coins() + 900000);
    PopularityData& popularity = *Store().GetPopularityData();
    popularity.AddPopularity(popularity.NextPopularityLevelGoal() / 2);
    Step(2);
    EXPECT_EQ(AllocationsDuring([&]() { Step(60); }), 0);
    EXPECT_NE(screen.KeepShow().CoinLabel().CurNumber(), Coins())
        << "the counter stopped rolling while counted";
}

} // namespace
