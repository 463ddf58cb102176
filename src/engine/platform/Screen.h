// The screen the game draws on: its size in pixels, as the backend reports it, and
// whether the device may dim and sleep while the game runs. For game code: it reaches the
// running engine's backend.
#pragma once

namespace engine {

enum class SleepTimeout { NeverSleep, SystemSetting };

class Screen {
public:
    static int Width();
    static int Height();
    // NeverSleep keeps the screen on; SystemSetting lets the device decide again.
    static void SetSleepTimeout(SleepTimeout timeout);
};

} // namespace engine
