// The texture cache's demo script: one line for the ability picture and one for the island
// picture, saying loaded once the start-up routine has filled the cache and not loaded
// before it has.
#include "pools/dev/LoadTest.h"

#include "engine/platform/Log.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

struct LoadCase {
    const char* Name;
    bool StartUpDone;
    const char* Ability;
    const char* Island;
};

class LoadTestScript : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadTestScript, LogsForEachPictureWhetherTheCacheHoldsIt) {
    const LoadCase& c = GetParam();
    GameHarness game;
    if (c.StartUpDone) {
        game.FinishStartUp();
    }
    engine::Log::Clear();
    game.World().CreateGameObject("LoadTest")->AddComponent<LoadTest>();
    game.Step();
    EXPECT_EQ(engine::Log::Count(c.Ability), 1u);
    EXPECT_EQ(engine::Log::Count(c.Island), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    BeforeAndAfterStartUp, LoadTestScript,
    ::testing::Values(LoadCase{"AfterStartUp", true, "LoadTest: the ability picture is loaded",
                               "LoadTest: the island picture is loaded"},
                      LoadCase{"BeforeStartUp", false, "LoadTest: the ability picture is not loaded",
                               "LoadTest: the island picture is not loaded"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
