// A scripted run drawn through a hidden 540 x 960 window on the shipped content, opened
// with the development switch: animals wait in front of the leader until twelve run in
// the queue, then a mouse drag steers the queue right and left. Frames 1, 120 and 600 of
// the run are saved as screenshots/run-frame-<n>.png in the build folder.
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "support/RunStart.h"
#include "support/ScreenshotHarness.h"
#include "support/WaitingAnimal.h"

#include <SDL.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int Width = ScreenshotHarness::Width;
constexpr int Height = ScreenshotHarness::Height;
constexpr int QueueGoal = 12;

class RunScreenshot : public ::testing::Test {
protected:
    CharacterManager& Queue() { return *MainManager::Instance()->Character; }
    const engine::Transform& Leader() { return *Queue().Controller.Transform; }

    void Shot(int frame) { m_lastShot = m_shots.Shot("run-frame-" + std::to_string(frame)); }

    // A mouse event as the window system would deliver it (y from the top).
    static void Mouse(Uint32 type, int x) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = Height / 2;
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = Height / 2;
        }
        SDL_PushEvent(&event);
    }

    // Pixels of the lower three quarters that are not the ground's green, a lane mark or the sky.
    int QueuePixels() const {
        int count = 0;
        for (int y = 0; y < Height * 3 / 4; ++y) {
            for (int x = 0; x < Width; ++x) {
                const glm::vec4 c = m_lastShot.GetPixel(x, y);
                const bool ground = c.y > c.x + 0.12f && c.y > c.z + 0.2f;
                const bool mark = c.x > 0.85f && c.y > 0.85f;
                const bool sky = c.z > c.x + 0.2f;
                count += ground || mark || sky ? 0 : 1;
            }
        }
        return count;
    }

    ScreenshotHarness m_shots{{.Game = {.FirstScene = SceneType::RunScene}, .DrawOnlyShots = true}};
    engine::Texture m_lastShot{1, 1};
};

TEST_F(RunScreenshot, ATwelveAnimalQueueFollowsTheDraggedLeaderAndTheCameraZoomsOut) {
    if (!m_shots.Ready()) {
        return;
    }
    ASSERT_TRUE(StepToPlay(m_shots.Engine(), 600)) << "the run started after start-up";
    float leftMost = 0.0f;
    float rightMost = 0.0f;
    int mouseX = Width / 2;
    int queueBeforeRelease = 0;
    for (int frame = 1; frame <= 600; ++frame) {
        // Until the queue holds twelve, an animal waits a few metres ahead every 8 frames.
        if (frame % 8 == 0 && static_cast<int>(Queue().QueueList().size()) < QueueGoal) {
            const glm::vec3 ahead = Leader().Position() + glm::vec3(7.0f, 0.0f, 0.0f);
            PlaceWaitingAnimal({ahead.x, 0.0f, ahead.z});
        }
        // From frame 200 the finger drags right for a second, left for two, right again.
        if (frame == 200) {
            Mouse(SDL_MOUSEBUTTONDOWN, mouseX);
        } else if (frame > 200 && frame < 560) {
            const int step = frame < 260 ? 7 : frame < 380 ? -7 : 7;
            mouseX = std::clamp(mouseX + step, 0, Width - 1);
            Mouse(SDL_MOUSEMOTION, mouseX);
        } else if (frame == 560) {
            // Lifting the finger releases the head's ability, ready after the catches, and
            // its buff may change the queue.
            queueBeforeRelease = static_cast<int>(Queue().QueueList().size());
            Mouse(SDL_MOUSEBUTTONUP, mouseX);
        }
        StepPlaying(m_shots.Engine());
        leftMost = std::min(leftMost, Leader().Position().z);
        rightMost = std::max(rightMost, Leader().Position().z);
        if (frame == 1 || frame == 120 || frame == 600) {
            Shot(frame);
        }
        if (frame == 1) {
            EXPECT_GT(QueuePixels(), 200) << "the head animal stands in the middle of the first frame";
        }
    }
    EXPECT_EQ(queueBeforeRelease, QueueGoal);
    EXPECT_LT(leftMost, -2.0f) << "dragging right steers the leader to negative z";
    EXPECT_GT(rightMost, 2.0f) << "dragging left steers it back past the middle";
    EXPECT_GT(QueuePixels(), 2000) << "the queue fills the middle of the last frame";
    EXPECT_EQ(ScreenshotHarness::Warnings(), std::vector<std::string>{});
}

} // namespace
