// The hidden window the drawing benchmarks draw into: SDL's offscreen video driver
// (Mesa's software renderer) unless the environment asks for another one.
#pragma once

#include "engine/Engine.h"
#include "engine/window/WindowBackend.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

// How the skip of a drawing benchmark without GL begins: the benchmarks' entry counts such
// a benchmark as skipped rather than failed.
inline constexpr std::string_view NoGlContext = "no GL context: ";

// Gives the engine settings a hidden window of the default size; null (and the
// benchmark skipped with NoGlContext and the reason) when no GL context can be made.
inline engine::WindowBackend* AttachOffscreenWindow(engine::EngineSettings& settings,
                                                    benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Mesa's shader cache writes from a thread of its own that can outlive the test and
    // upset the leak checker at exit.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    try {
        engine::WindowSettings windowSettings;
        windowSettings.Hidden = true;
        windowSettings.VSync = false;
        auto device = std::make_unique<engine::WindowBackend>(windowSettings);
        engine::WindowBackend* window = device.get();
        settings.Device = std::move(device);
        return window;
    } catch (const std::exception& e) {
        state.SkipWithError((std::string(NoGlContext) + e.what()).c_str());
        return nullptr;
    }
}
