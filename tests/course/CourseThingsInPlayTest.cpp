// A frame of a real run on the snow island, drawn through a hidden 540 x 960 window on the
// shipped content at a fixed seed with god mode on: the run plays on until coins, rocks,
// crabs, boxes or meat of at least three kinds stand in the frame ahead of the queue at once,
// and that frame is saved as screenshots/course-things-play.png in the build folder.
#include "course/item/CoinCollider.h"
#include "course/item/ItemCollider.h"
#include "course/item/MeatCollider.h"
#include "course/obstacle/CrabCollider.h"
#include "course/obstacle/KnockAwayCollider.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "frame/config/GameGlobalConfig.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "support/RunStart.h"
#include "support/ScreenshotHarness.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

class CourseThingsInPlay : public ::testing::Test {
protected:
    // Whether a thing of kind T stands inside the frame below the top bar, ahead of the
    // leader and above the ground it was put on (taken pick-ups and spent copies wait far
    // below).
    template <class T>
    bool InView(const engine::Camera& camera) {
        const float leader = MainManager::Instance()->Character->Controller.Transform->Position().x;
        for (const T* thing : m_shots.Game().World().FindObjectsOfType<T>()) {
            const glm::vec3 at = thing->GetTransform()->Position();
            const glm::vec3 screen = camera.WorldToScreenPoint(at);
            if (at.y > -5.0f && at.x > leader + 2.0f && screen.z > 0.0f && screen.x > 0.0f &&
                screen.x < ScreenshotHarness::Width && screen.y > 0.0f &&
                screen.y < ScreenshotHarness::Height * 0.85f) {
                return true;
            }
        }
        return false;
    }

    std::set<std::string> KindsInView() {
        std::set<std::string> kinds;
        const engine::Camera* camera = engine::Camera::Main(m_shots.Game().World());
        if (camera == nullptr) {
            return kinds;
        }
        const std::pair<const char*, bool> seen[] = {
            {"coin", InView<CoinCollider>(*camera)}, {"rock", InView<RockCollider>(*camera)},
            {"crab", InView<CrabCollider>(*camera)}, {"box", InView<ItemCollider>(*camera)},
            {"meat", InView<MeatCollider>(*camera)},
        };
        for (const auto& [kind, inView] : seen) {
            if (inView) {
                kinds.insert(kind);
            }
        }
        return kinds;
    }

    ScreenshotHarness m_shots{{.Game = {.TutorialFinished = true,
                                        .FirstScene = SceneType::RunScene,
                                        .Seed = 4321,
                                        .StoredInts = {{"StartTheme", 7}}},
                               .DrawOnlyShots = true}};
};

TEST_F(CourseThingsInPlay, SeveralThingsShowAtOnce) {
    if (!m_shots.Ready()) {
        return;
    }
    ASSERT_TRUE(StepToPlay(m_shots.Engine()));
    GameGlobalConfig::Instance()->GlobalGode = true;
    std::set<std::string> kinds;
    for (int step = 0; step < 600 && kinds.size() < 3; ++step) {
        StepPlaying(m_shots.Engine(), 10);
        kinds = KindsInView();
    }
    m_shots.Shot("course-things-play");
    EXPECT_GE(kinds.size(), 3u) << "never three kinds in one frame";
    EXPECT_EQ(ScreenshotHarness::Warnings(), std::vector<std::string>{});
}

} // namespace
