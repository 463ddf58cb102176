// The window backend's events: a quit request, focus changes and the Escape key pumped
// from SDL reach the frame's events, and frame times are real, positive seconds; through
// the engine, Escape reaches the game as the back key and a quit ends the frame loop.
#include "engine/window/WindowBackend.h"

#include "engine/Backend.h"
#include "engine/EngineFixture.h"
#include "engine/render/HiddenWindow.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// A hidden window on SDL's offscreen driver (unless another is asked for); null when no
// GL 3.3 core context can be made.
void PushKey(SDL_EventType type, SDL_Keycode key, SDL_Scancode code) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = code;
    SDL_PushEvent(&event);
}

TEST(WindowBackendTest, SdlEventsBecomeTheFramesEvents) {
    const std::unique_ptr<engine::WindowBackend> window = enginetest::OpenHiddenWindow(120, 200);
    if (!window) {
        return;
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

class WindowEngineTest : public enginetest::EngineTest {
protected:
    static long Backs(const std::vector<std::string>& lines) {
        return std::count(lines.begin(), lines.end(), "Game.Back");
    }
};

TEST_F(WindowEngineTest, EscapeIsTheBackKeyForOneFrameAndAQuitEndsTheLoop) {
    std::unique_ptr<engine::WindowBackend> window = enginetest::OpenHiddenWindow(120, 200);
    if (!window) {
        return;
    }
    Engine(std::move(window));
    enginetest::Recorder* game = AddRecorder("Game");
    game->On("Update", [this](enginetest::Recorder& r) {
        if (Engine().GetInput().GetKeyDown(engine::KeyCode::Escape)) {
            r.Note("Back");
        }
    });
    Step();
    enginetest::TakeJournal();

    PushKey(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    Step();
    EXPECT_EQ(Backs(enginetest::TakeJournal()), 1);
    PushKey(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    Step();
    EXPECT_EQ(Backs(enginetest::TakeJournal()), 0) << "down for one frame only";
    EXPECT_FALSE(Engine().QuitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const std::uint64_t frame = Engine().GetTime().FrameCount();
    Engine().Run();
    EXPECT_TRUE(Engine().QuitRequested());
    EXPECT_EQ(Engine().GetTime().FrameCount(), frame + 1) << "the frame that saw the quit is the last";
}

} // namespace
