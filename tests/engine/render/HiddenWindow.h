// A hidden window for the tests that draw: SDL's offscreen video driver (Mesa's software
// renderer, no display needed) unless the environment asks for another driver.
#pragma once

#include "engine/window/WindowBackend.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace enginetest {

// Null, with the test marked skipped and the reason given, when no GL 3.3 core context can
// be made; the caller then returns at once.
// A positive `fixedFrameSeconds` makes every frame last that long (a scripted capture).
inline std::unique_ptr<engine::WindowBackend> OpenHiddenWindow(int width, int height,
                                                               double fixedFrameSeconds = 0.0) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Mesa's shader cache writes from a thread of its own that can outlive the test and
    // upset the leak checker at exit.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    // Mesa's software renderer starts a rasteriser thread per core for every context; the
    // tests run side by side, so each draws with two.
    setenv("LP_NUM_THREADS", "2", 0);
    try {
        engine::WindowSettings settings;
        settings.Width = width;
        settings.Height = height;
        settings.Hidden = true;
        settings.VSync = false;
        settings.FixedFrameSeconds = fixedFrameSeconds;
        return std::make_unique<engine::WindowBackend>(settings);
    } catch (const std::runtime_error& e) {
        [&] {
            GTEST_SKIP() << "no GL 3.3 core context (" << e.what()
                         << "; run under `xvfb-run -a` with SDL_VIDEODRIVER=x11 to draw)";
        }();
        return nullptr;
    }
}

} // namespace enginetest
