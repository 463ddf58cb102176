// The window backend's events: a quit request, focus changes and the Escape key pumped
// from SDL reach the frame's events, and frame times are real, positive seconds.
#include "engine/window/WindowBackend.h"

#include "engine/Backend.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

TEST(WindowBackendTest, SdlEventsBecomeTheFramesEvents) {
    // Without a video driver asked for, run without a display.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<engine::WindowBackend> window;
    try {
        engine::WindowSettings settings;
        settings.Width = 120;
        settings.Height = 200;
        settings.Hidden = true;
        settings.VSync = false;
        window = std::make_unique<engine::WindowBackend>(settings);
    } catch (const std::runtime_error& e) {
        GTEST_SKIP() << "no GL 3.3 core context (" << e.what() << ")";
    }
    EXPECT_EQ(window->ScreenWidth(), 120);
    EXPECT_EQ(window->ScreenHeight(), 200);
    engine::BackendEvents drained;
    window->BeginFrame(drained);

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&focus);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    engine::BackendEvents events;
    const double seconds = window->BeginFrame(events);
    EXPECT_GT(seconds, 0.0);
    EXPECT_TRUE(events.Quit);
    EXPECT_EQ(events.FocusChanges, (std::vector<bool>{false, true}));
    ASSERT_EQ(events.Input.size(), 1u);
    EXPECT_EQ(events.Input[0].Kind, engine::InputEventKind::KeyDown);
    EXPECT_EQ(events.Input[0].Key, engine::KeyCode::Escape);
}

} // namespace
