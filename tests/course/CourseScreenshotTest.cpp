// The course on each of the eight islands, drawn through a hidden 540 x 960 window on the
// shipped content at a fixed seed: the tutorial is finished and the run starts on the island,
// so the theme re-skins the course before it is built. Five seconds into the run the frame is
// saved as screenshots/course-island-<t>.png in the build folder; each island's ground reads
// in its own colour under the leader.
#include "frame/config/GameGlobalConfig.h"
#include "support/RunStart.h"
#include "support/ScreenshotHarness.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int Width = ScreenshotHarness::Width;
constexpr int Height = ScreenshotHarness::Height;

class CourseIsland : public ::testing::TestWithParam<int> {
protected:
    ScreenshotHarness m_shots{{.Game = {.TutorialFinished = true,
                                        .FirstScene = SceneType::RunScene,
                                        .Seed = 4321,
                                        .StoredInts = {{"StartTheme", GetParam()}}},
                               .DrawOnlyShots = true}};
};

TEST_P(CourseIsland, TheCourseIsBuiltInTheIslandsLook) {
    if (!m_shots.Ready()) {
        return;
    }
    ASSERT_TRUE(StepToPlay(m_shots.Engine()));
    GameGlobalConfig::Instance()->GlobalGode = true;
    StepPlaying(m_shots.Engine(), 300);
    const engine::Texture shot = m_shots.Shot("course-island-" + std::to_string(GetParam()));
    // The near ground, low in the frame beside the queue, is the course's and not the sky.
    const glm::vec4 ground = shot.GetPixel(Width / 5, Height / 10);
    const glm::vec4 sky = shot.GetPixel(Width / 2, Height - 5);
    EXPECT_GT(glm::length(glm::vec3(ground - sky)), 0.1f) << "ground and sky differ on island " << GetParam();
    EXPECT_EQ(ScreenshotHarness::Warnings(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Islands, CourseIsland, ::testing::Range(0, 8));

} // namespace
