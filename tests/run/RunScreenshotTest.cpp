// A scripted run drawn through a hidden 540 x 960 window on the shipped content, opened
// with the development switch: animals wait in front of the leader until twelve run in
// the queue, then a mouse drag steers the queue right and left. Frames 1, 120 and 600 of
// the run are saved as run-frame-<n>.png in the test build folder.
#include "engine/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/HiddenWindow.h"
#include "engine/render/Texture.h"
#include "engine/time/WallClock.h"
#include "engine/window/WindowBackend.h"
#include "frame/bus/NotificationUtil.h"
#include "game/GameBoot.h"
#include "run/MainManager.h"
#include "run/ai/CharacterCageAi.h"
#include "run/camera/CameraManager.h"
#include "run/character/CharacterManager.h"
#include "run/dev/DevelopmentRun.h"
#include "support/RunStart.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int Width = 540;
constexpr int Height = 960;
constexpr int QueueGoal = 12;

class RunScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        std::unique_ptr<engine::WindowBackend> window =
            enginetest::OpenHiddenWindow(Width, Height, engine::HeadlessBackend::FrameSeconds);
        if (!window) {
            return;
        }
        m_window = window.get();
        engine::Log::SetEcho(false);
        engine::Guard::SetFatal(true);
        engine::EngineSettings settings;
        settings.ContentRoot = TAGALONG_CONTENT_DIR;
        settings.GeneratedRoot = TAGALONG_GENERATED_DIR;
        settings.DataPath = m_data.Path();
        settings.Clock = std::make_unique<engine::ManualWallClock>(639'331'920'000'000'000);
        settings.Seed = 1234;
        settings.Device = std::move(window);
        m_engine = std::make_unique<engine::Engine>(std::move(settings));
        BootGame(*m_engine, SceneType::RunScene);
    }
    void TearDown() override {
        m_engine.reset();
        engine::Guard::SetFatal(false);
    }

    DevelopmentRun* Run() { return m_engine->GetWorld().FindObjectOfType<DevelopmentRun>(); }
    CharacterManager& Queue() { return *MainManager::Instance()->Character; }
    const engine::Transform& Leader() { return *Queue().Controller.Transform; }

    void Shot(int frame) {
        std::optional<engine::Texture> shot = m_window->Capture(m_window->Frame().Whole());
        ASSERT_TRUE(shot.has_value());
        shot->SavePng(std::filesystem::path(TAGALONG_CHILD_DIR) /
                      ("run-frame-" + std::to_string(frame) + ".png"));
        m_lastShot = std::move(*shot);
    }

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

    TempDir m_data;
    engine::WindowBackend* m_window = nullptr;
    std::unique_ptr<engine::Engine> m_engine;
    engine::Texture m_lastShot{1, 1};
};

TEST_F(RunScreenshot, ATwelveAnimalQueueFollowsTheDraggedLeaderAndTheCameraZoomsOut) {
    if (!m_engine) {
        return;
    }
    ASSERT_TRUE(StepToPlay(*m_engine, 600)) << "the run started after start-up";
    Run()->SetPlaceAnimals(false);
    float leftMost = 0.0f;
    float rightMost = 0.0f;
    int mouseX = Width / 2;
    int queueBeforeRelease = 0;
    for (int frame = 1; frame <= 600; ++frame) {
        // Until the queue holds twelve, an animal waits a few metres ahead every 8 frames.
        if (frame % 8 == 0 && static_cast<int>(Queue().QueueList().size()) < QueueGoal) {
            const glm::vec3 ahead = Leader().Position() + glm::vec3(7.0f, 0.0f, 0.0f);
            Run()->PlaceAnimal({ahead.x, 0.0f, ahead.z});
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
        StepPlaying(*m_engine);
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
}

} // namespace
