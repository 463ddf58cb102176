/*
 * Passes each call straight to the device of the current engine, looked up anew every time, so
 * nothing is cached here.
 */
#include "engine/platform/Screen.h"

#include "engine/Engine.h"

namespace engine {

int Screen::Width() {
    return Engine::Current().Device().ScreenWidth();
}

int Screen::Height() {
    return Engine::Current().Device().ScreenHeight();
}

void Screen::SetSleepTimeout(SleepTimeout timeout) {
    Engine::Current().Device().SetKeepScreenOn(timeout == SleepTimeout::NeverSleep);
}

} // namespace engine
