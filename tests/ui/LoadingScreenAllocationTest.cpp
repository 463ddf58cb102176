// The loading screen's frames allocate nothing, steady or rolling a new tip: the tips were
// laid out once when the screen was built, so setting one neither grows the text nor the
// layout, and meets no glyph the font has not seen.
#include "frame/GlobalLongConst.h"
#include "frame/context/GameContext.h"
#include "hub/EduManager.h"
#include "support/Allocations.h"
#include "support/GameHarness.h"
#include "ui/LoadingUiLayer.h"
#include "ui/UiManager.h"
#include "ui/UiStateManager.h"

#include <gtest/gtest.h>

namespace {

TEST(LoadingScreenAllocation, FramesRollingTipsAllocateNothing) {
    GameHarness game({.TutorialFinished = true});
    game.FinishStartUp();
    UiManager* manager = UiManager::Instance();
    engine::Label& tip = manager->GameLoading()->Tip()->GetLabel();
    const auto frame = [&] {
        game.Clock().Advance(GlobalLongConst::TimeTransParaSec / 60);
        game.Step();
        // What drawing the frame asks of the label.
        tip.LineCount();
    };
    // Past the splash's end, a one-off event of its own, and the hub's opening, which
    // leaves the loading screen; then the screen is shown again.
    for (int i = 0; i < 900 && !(EduManager::Find() && EduManager::Find()->NeedUpdate); ++i) {
        frame();
    }
    ASSERT_TRUE(EduManager::Find() && EduManager::Find()->NeedUpdate);
    for (int i = 0; i < 90; ++i) {
        frame();
    }
    ASSERT_TRUE(GameContext::Current().Get<UiStateManager>().HasFinishShowFirstLoading);
    manager->ShowLayer(UiLayerType::LoadingLayer);
    frame();
    int rolls = 0;
    const long allocations = AllocationsDuring([&] {
        std::int64_t shown = manager->GameLoading()->Tip()->LastShowTime();
        for (int i = 0; i < 60 * 20; ++i) {
            frame();
            if (manager->GameLoading()->Tip()->LastShowTime() != shown) {
                shown = manager->GameLoading()->Tip()->LastShowTime();
                ++rolls;
            }
        }
    });
    EXPECT_EQ(allocations, 0);
    EXPECT_GE(rolls, 4) << "the frames rolled through several tips";
    EXPECT_NE(tip.Text(), "");
}

} // namespace
