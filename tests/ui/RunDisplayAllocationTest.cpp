// A steady run frame with the run display up allocates nothing, also while the display
// retexts every frame: the booted game on the run scene, a minute of course behind it,
// counted over two seconds in which a coin is picked up every frame and the metres grow.
// Under the sanitizers the same run is counted after half a minute of course.
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "frame/config/GameGlobalConfig.h"
#include "game/flow/RunFlow.h"
#include "run/state/RunStateManager.h"
#include "support/Allocations.h"
#include "support/GameHarness.h"
#include "support/RunStart.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>
#include <string>

namespace {

#ifdef NDEBUG
constexpr int WarmUpFrames = 3600;
#else
constexpr int WarmUpFrames = 1800;
#endif

std::string Text(UiLayerType layer, const char* label) {
    return UiManager::Instance()
        ->GetLayer(layer)
        ->GetGameObject()
        ->FindChild(label)
        ->GetComponent<engine::Label>()
        ->Text();
}

TEST(RunDisplayAllocation, ASteadyRunFrameWithTheRunDisplayRetextingAllocatesNothing) {
    GameHarness game({.TutorialFinished = true, .FirstScene = SceneType::RunScene});
    ASSERT_TRUE(StepToPlay(game.Engine()));
    GameGlobalConfig::Instance()->GlobalGode = true;
    StepPlaying(game.Engine(), WarmUpFrames);
    ASSERT_TRUE(RunFlow::IsShown(UiLayerType::GameLayer));
    ASSERT_TRUE(RunFlow::IsShown(UiLayerType::GameBaseLayer));
    ASSERT_EQ(RunStateManager::Current().Game->State, RunGameStateType::Play);

    const std::string coinsBefore = Text(UiLayerType::GameBaseLayer, "CoinLabel");
    const std::string metresBefore = Text(UiLayerType::GameBaseLayer, "DistanceLabel");
    RunRecordState& record = *RunStateManager::Current().Record;
    EXPECT_EQ(AllocationsDuring([&]() {
                  for (int frame = 0; frame < 120; ++frame) {
                      record.AddCoin(1);
                      game.Step();
                  }
              }),
              0);
    EXPECT_NE(Text(UiLayerType::GameBaseLayer, "CoinLabel"), coinsBefore);
    EXPECT_NE(Text(UiLayerType::GameBaseLayer, "DistanceLabel"), metresBefore);
}

} // namespace
