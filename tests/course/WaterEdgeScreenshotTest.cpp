// A long drag through a hidden 540 x 960 window on the shipped content: while the run's
// first runners are still protected, the mouse drags the queue off the course's left side
// into the water, as far as a drag takes it, in strokes of 320 pixels. That frame is saved
// as screenshots/water-edge-drag.png in the build folder: the run camera has kept the leader
// in view, and the head wades in the water beside the bank, in the frame's left part.
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "run/MainManager.h"
#include "run/camera/CameraManager.h"
#include "run/character/CharacterManager.h"
#include "run/input/InputManager.h"
#include "support/RunStart.h"
#include "support/ScreenshotHarness.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

constexpr int Width = ScreenshotHarness::Width;
constexpr int Height = ScreenshotHarness::Height;
constexpr int StrokePixels = 320;
constexpr int StrokeFrames = 16;

// A mouse event as the window system would deliver it (y from the top).
void Mouse(Uint32 type, int x) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = Height * 2 / 3;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = Height * 2 / 3;
    }
    SDL_PushEvent(&event);
}

TEST(WaterEdgeScreenshot, ALongDragIntoTheWaterKeepsTheLeaderInView) {
    ScreenshotHarness shots{
        {.Game = {.TutorialFinished = true, .FirstScene = SceneType::RunScene}, .DrawOnlyShots = true}};
    if (!shots.Ready()) {
        return;
    }
    ASSERT_TRUE(StepToPlay(shots.Engine()));
    CharacterManager& queue = *MainManager::Instance()->Character;
    const CharacterElement& head = *queue.ElementCache().GetCharacterElement(queue.QueueList().front());
    for (int i = 0; i < 60 && !head.State.GodTime; ++i) {
        shots.Step();
    }
    ASSERT_TRUE(head.State.GodTime);
    const engine::Transform& leader = *queue.Controller.Transform;
    const int start = Width / 2 + StrokePixels / 2;
    for (int stroke = 0; stroke < 10 && leader.Position().z < InputManager::MaxSideReach; ++stroke) {
        Mouse(SDL_MOUSEBUTTONDOWN, start);
        shots.Step();
        for (int i = 1; i <= StrokeFrames; ++i) {
            Mouse(SDL_MOUSEMOTION, start - StrokePixels * i / StrokeFrames);
            shots.Step();
        }
        Mouse(SDL_MOUSEBUTTONUP, start - StrokePixels);
        shots.Step();
    }
    // The view catches up with the leader's last steps.
    shots.Step(10);
    ASSERT_TRUE(head.State.GodTime) << "the head still wades, protected";
    ASSERT_EQ(leader.Position().z, InputManager::MaxSideReach)
        << "the drag took the leader as far as it goes";
    const engine::Texture shot = shots.Shot("water-edge-drag");
    const glm::vec3 screen = MainManager::Instance()->Camera->WorldToScreenPoint(leader.Position());
    EXPECT_GT(screen.z, 0.0f);
    EXPECT_GT(screen.x, Width * 0.1f) << "the leader shows inside the frame";
    EXPECT_LT(screen.x, Width * 0.5f) << "left of the middle: the view trails it";
    EXPECT_GT(screen.y, Height * 0.1f);
    EXPECT_LT(screen.y, Height * 0.9f);
    EXPECT_EQ(ScreenshotHarness::Warnings(), std::vector<std::string>{});
}

} // namespace
