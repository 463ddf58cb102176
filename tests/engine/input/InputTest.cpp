/*
 * Queues input on a device, runs a frame and compares what the engine's input then reports with
 * hand-written expectations. In the tests that use a table, the rows are one continuous script run
 * on a single engine, so a row starts from whatever the row before left held down. Queued events
 * become visible only after Step, and the changes they cause (a touch beginning, a key going down)
 * are read in that one frame. The SDL test stands apart: it needs no engine and hands raw SDL
 * events straight to the converter, where its rows are independent.
 */
#include "engine/input/Input.h"

#include "engine/Backend.h"
#include "engine/EngineFixture.h"
#include "engine/input/SdlInputEvent.h"

#include <SDL_events.h>
#include <SDL_keycode.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::InputEvent;
using engine::InputEventKind;
using engine::KeyCode;
using engine::TouchPhase;

class InputTest : public enginetest::EngineTest {
protected:
    // Device() comes before Engine() and its result is dropped, so the call is there only for its
    // effect; keep it first.
    engine::Input& Input() {
        Device();
        return Engine().GetInput();
    }
};

// What one touch must read after a frame. Delta covers the whole frame, not the last event: from
// (100, 200) through (110, 200) to (130, 260) it is (30, 60).
struct Expected {
    int FingerId;
    TouchPhase Phase;
    glm::vec2 Position;
    glm::vec2 Delta;
};

// One frame of the script. Touches is the complete list in GetTouch order, which follows arrival
// and not FingerId: a touch with id 1 can stand before a younger one with id 0.
struct Frame {
    std::string Label;
    std::vector<InputEvent> Events;
    std::vector<Expected> Touches;
};

// The finger number here is the device's own, such as 70; the script expects the engine to map it
// to a small FingerId.
InputEvent Finger(InputEventKind kind, std::int64_t finger, glm::vec2 position) {
    InputEvent event;
    event.Kind = kind;
    event.Finger = finger;
    event.Position = position;
    return event;
}

// With fromTouch set, the event stands for a mouse event made up from a finger, which must not
// become a second touch.
InputEvent Mouse(InputEventKind kind, glm::vec2 position, bool fromTouch = false) {
    InputEvent event;
    event.Kind = kind;
    event.Position = position;
    event.FromTouch = fromTouch;
    return event;
}

constexpr auto Down = InputEventKind::FingerDown;
constexpr auto Move = InputEventKind::FingerMove;
constexpr auto Up = InputEventKind::FingerUp;

// A new touch takes the lowest free id. Finger 70 gets 0, finger 71 gets 1 while 0 is in use, and
// finger 72 gets 0 once the ended touch has left. Inserting or reordering rows therefore changes
// what later rows must expect.
TEST_F(InputTest, ScriptedTouchesWalkThroughTheirPhasesAndLeave) {
    // A tap that goes down and lifts within one frame reads Began now and Ended a frame later, so
    // code polling once a frame sees both. A lift also carries a position: finger 70 rests at
    // (130, 260) and lifts at (140, 260), so its Ended touch has a delta of (10, 0).
    const std::vector<Frame> frames = {
        {"finger 70 goes down", {Finger(Down, 70, {100, 200})}, {{0, TouchPhase::Began, {100, 200}, {0, 0}}}},
        {"it drags twice in a frame",
         {Finger(Move, 70, {110, 200}), Finger(Move, 70, {130, 260})},
         {{0, TouchPhase::Moved, {130, 260}, {30, 60}}}},
        {"it holds still", {}, {{0, TouchPhase::Stationary, {130, 260}, {0, 0}}}},
        {"a move to where it is changes nothing",
         {Finger(Move, 70, {130, 260})},
         {{0, TouchPhase::Stationary, {130, 260}, {0, 0}}}},
        {"a second finger comes and the first lifts",
         {Finger(Down, 71, {500, 500}), Finger(Up, 70, {140, 260})},
         {{0, TouchPhase::Ended, {140, 260}, {10, 0}}, {1, TouchPhase::Began, {500, 500}, {0, 0}}}},
        {"the ended touch is gone; a tap begins and ends in one frame and takes the free id 0",
         {Finger(Down, 72, {5, 5}), Finger(Up, 72, {5, 5})},
         {{1, TouchPhase::Stationary, {500, 500}, {0, 0}}, {0, TouchPhase::Began, {5, 5}, {0, 0}}}},
        {"the tap ends the frame after",
         {},
         {{1, TouchPhase::Stationary, {500, 500}, {0, 0}}, {0, TouchPhase::Ended, {5, 5}, {0, 0}}}},
        {"the mouse presses: a touch, though one made up from a finger is not",
         {Mouse(InputEventKind::MouseDown, {300, 40}), Mouse(InputEventKind::MouseMove, {999, 999}, true)},
         {{1, TouchPhase::Stationary, {500, 500}, {0, 0}}, {0, TouchPhase::Began, {300, 40}, {0, 0}}}},
        {"the mouse drags",
         {Mouse(InputEventKind::MouseMove, {320, 40})},
         {{1, TouchPhase::Stationary, {500, 500}, {0, 0}}, {0, TouchPhase::Moved, {320, 40}, {20, 0}}}},
        {"an unknown finger lifting and the mouse releasing",
         {Finger(Up, 99, {0, 0}), Mouse(InputEventKind::MouseUp, {320, 40})},
         {{1, TouchPhase::Stationary, {500, 500}, {0, 0}}, {0, TouchPhase::Ended, {320, 40}, {0, 0}}}},
        {"the last finger is canceled",
         {Finger(InputEventKind::FingerCancel, 71, {500, 500})},
         {{1, TouchPhase::Canceled, {500, 500}, {0, 0}}}},
        {"nothing is left", {}, {}},
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.Label);
        for (const InputEvent& event : frame.Events) {
            Device().QueueInput(event);
        }
        Step();
        // The count has to be fatal: the loop below indexes frame.Touches by it and would run past
        // the end on a surplus touch.
        ASSERT_EQ(Input().TouchCount(), static_cast<int>(frame.Touches.size()));
        for (int i = 0; i < Input().TouchCount(); ++i) {
            const engine::Touch& touch = Input().GetTouch(i);
            const Expected& expected = frame.Touches[static_cast<std::size_t>(i)];
            EXPECT_EQ(touch.FingerId, expected.FingerId) << "touch " << i;
            EXPECT_EQ(touch.Phase, expected.Phase) << "touch " << i;
            EXPECT_EQ(touch.Position, expected.Position) << "touch " << i;
            EXPECT_EQ(touch.DeltaPosition, expected.Delta) << "touch " << i;
        }
    }
    // The last row leaves no touches, so even index 0 is out of range and must throw.
    EXPECT_THROW(Input().GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, QueuedTouchesAndLostFocusReachTheFrame) {
    Device().QueueTouch(3, TouchPhase::Began, {10, 20});
    Step();
    Device().QueueTouch(3, TouchPhase::Moved, {15, 20});
    Step();
    ASSERT_EQ(Input().TouchCount(), 1);
    EXPECT_EQ(Input().GetTouch(0).Phase, TouchPhase::Moved);
    // No finger event follows; losing focus alone must end the held touch as Canceled, readable
    // for one frame like an ended one.
    Device().QueueFocusChange(false);
    Step();
    ASSERT_EQ(Input().TouchCount(), 1);
    EXPECT_EQ(Input().GetTouch(0).Phase, TouchPhase::Canceled);
    Step();
    EXPECT_EQ(Input().TouchCount(), 0);
}

TEST_F(InputTest, EscapeIsTheBackKeyAndIsDownForOneFrame) {
    struct Case {
        std::string Label;
        // Empty means no event is queued that frame, true queues a press and false a release.
        std::optional<bool> Queued;
        bool Held, Down, Up;
    };
    const std::vector<Case> cases = {
        {"pressed", true, true, true, false},
        {"held", std::nullopt, true, false, false},
        {"repeated down while held", true, true, false, false},
        {"released", false, false, false, true},
        {"idle", std::nullopt, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        if (c.Queued) {
            Device().QueueKey(KeyCode::Escape, *c.Queued);
        }
        Step();
        EXPECT_EQ(Input().GetKey(KeyCode::Escape), c.Held);
        EXPECT_EQ(Input().GetKeyDown(KeyCode::Escape), c.Down);
        EXPECT_EQ(Input().GetKeyUp(KeyCode::Escape), c.Up);
        // Space is never queued, so this catches one key's press leaking into another.
        EXPECT_FALSE(Input().GetKeyDown(KeyCode::Space));
    }
}

TEST_F(InputTest, TheMouseButtonReadsDownHeldAndUp) {
    InputEvent press = Mouse(InputEventKind::MouseDown, {1, 2});
    Device().QueueInput(press);
    Step();
    EXPECT_TRUE(Input().GetMouseButtonDown(0));
    EXPECT_TRUE(Input().GetMouseButton(0));
    // No move was queued: the press itself must set the position.
    EXPECT_EQ(Input().MousePosition(), glm::vec2(1, 2));
    Step();
    EXPECT_FALSE(Input().GetMouseButtonDown(0));
    EXPECT_TRUE(Input().GetMouseButton(0));
    Device().QueueInput(Mouse(InputEventKind::MouseUp, {3, 4}));
    Step();
    EXPECT_TRUE(Input().GetMouseButtonUp(0));
    EXPECT_FALSE(Input().GetMouseButton(0));
    // A button index that was never pressed reads as not held; it does not throw as GetTouch does.
    EXPECT_FALSE(Input().GetMouseButton(7));
}

// SDL counts y from the top and the engine from the bottom. Finger coordinates are fractions of
// the window, so (0.25, 0.25) of 400 by 800 becomes x = 100 and y = 800 - 200 = 600. Mouse
// coordinates are pixels already and are only flipped: y 700 becomes 100.
TEST(InputSdl, EventsTurnIntoBottomLeftPixels) {
    constexpr int Width = 400;
    constexpr int Height = 800;
    struct Case {
        std::string Label;
        SDL_Event Event;
        // Empty when the converter must drop the event.
        std::optional<InputEvent> Expected;
    };
    // SDL_Event is a union whose members all begin with the type, so setting it through tfinger
    // also sets what a reader of Event.type sees.
    auto finger = [](Uint32 type, SDL_TouchID touch, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.tfinger.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    // Mind the names: the parameter which is the button, while SDL's field which holds the mouse's
    // id, where SDL_TOUCH_MOUSEID marks an event made from a touch.
    auto button = [](Uint32 type, Uint8 which, Sint32 x, Sint32 y, Uint32 mouse) {
        SDL_Event e{};
        e.button.type = type;
        e.button.button = which;
        e.button.x = x;
        e.button.y = y;
        e.button.which = mouse;
        return e;
    };
    auto key = [](Uint32 type, SDL_Keycode sym, Uint8 repeat) {
        SDL_Event e{};
        e.key.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    };
    auto expect = [](InputEventKind kind, glm::vec2 position, std::int64_t id = 0, bool fromTouch = false) {
        InputEvent e;
        e.Kind = kind;
        e.Position = position;
        e.Finger = id;
        e.FromTouch = fromTouch;
        return std::optional<InputEvent>(e);
    };
    // Key keeps its default, so the escape and Android back rows hold only while that default is
    // the key both convert to.
    InputEvent back;
    back.Kind = InputEventKind::KeyDown;
    const std::vector<Case> cases = {
        {"finger down at the top-left", finger(SDL_FINGERDOWN, 1, 9, 0.0f, 0.0f), expect(Down, {0, 800}, 9)},
        {"finger moving at a quarter", finger(SDL_FINGERMOTION, 1, 9, 0.25f, 0.25f),
         expect(Move, {100, 600}, 9)},
        {"finger up at the bottom-right", finger(SDL_FINGERUP, 1, 9, 1.0f, 1.0f), expect(Up, {400, 0}, 9)},
        {"a touch made up from the mouse", finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f),
         std::nullopt},
        {"left button", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 700, 0),
         expect(InputEventKind::MouseDown, {10, 100})},
        {"left button from a finger", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 0, SDL_TOUCH_MOUSEID),
         expect(InputEventKind::MouseUp, {10, 800}, 0, true)},
        {"side button", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1, 0), std::nullopt},
        {"escape", key(SDL_KEYDOWN, SDLK_ESCAPE, 0), back},
        {"android back", key(SDL_KEYDOWN, SDLK_AC_BACK, 0), back},
        {"a key repeat", key(SDL_KEYDOWN, SDLK_ESCAPE, 1), std::nullopt},
        {"a key the game does not read", key(SDL_KEYDOWN, SDLK_F5, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        const std::optional<InputEvent> got = engine::ConvertSdlEvent(c.Event, Width, Height);
        // Fatal, because the comparisons below read c.Expected whenever got has a value.
        ASSERT_EQ(got.has_value(), c.Expected.has_value());
        if (got) {
            EXPECT_EQ(got->Kind, c.Expected->Kind);
            EXPECT_EQ(got->Position, c.Expected->Position);
            EXPECT_EQ(got->Finger, c.Expected->Finger);
            EXPECT_EQ(got->Key, c.Expected->Key);
            EXPECT_EQ(got->FromTouch, c.Expected->FromTouch);
        }
    }
}

} // namespace
