// A steady frame with screens shown allocates nothing: the screen manager ticks its
// twenty layers from its slots, and the counting allocator of the test binary watches.
#include "support/Allocations.h"
#include "support/GameHarness.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>

namespace {

TEST(UiAllocation, SteadyScreenFrameAllocatesNothing) {
    GameHarness game({.TutorialFinished = true});
    game.FinishStartUp();
    UiManager* manager = UiManager::Instance();
    manager->ShowLayer(UiLayerType::LoadingLayer);
    manager->GetLayer(UiLayerType::PopBgLayer)->Show();
    game.Step(3);
    EXPECT_EQ(AllocationsDuring([&] { game.Step(60); }), 0);
    EXPECT_TRUE(manager->GetLayer(UiLayerType::LoadingLayer)->IsShow());
}

} // namespace
