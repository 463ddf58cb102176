// The game's entry point: reads the command line, opens the engine on the shipped
// content and the player's data folder, boots the game and runs the frame loop.
#include "engine/Engine.h"
#include "engine/assets/ContentError.h"
#include "engine/platform/DataPath.h"
#include "engine/platform/SettingError.h"
#include "engine/window/WindowBackend.h"
#include "game/GameBoot.h"

#include <SDL.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) {
    g_stop = 1;
}

constexpr const char* Usage = R"(Usage: tagalong [options]

Tagalong: lead a queue of animals through an endless course.

Options:
  --headless         run without a window, even when there is a display
  --screenshot PATH  save the last frame as a PNG file at PATH (drawn off-screen
                     when there is no window)
  --frames N         run N frames as fast as possible, then quit
  --data-dir PATH    keep the player's progress in PATH
  --content PATH     read the game's content from PATH
  --help             show this text
)";

struct Options {
    bool Headless = false;
    std::filesystem::path Screenshot;
    std::optional<std::uint64_t> Frames;
    std::filesystem::path DataDir;
    std::filesystem::path Content = TAGALONG_CONTENT_DIR;
};

// Returns the exit status to stop with, or nothing to go on.
std::optional<int> Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--screenshot" && hasValue) {
            options.Screenshot = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            char* end = nullptr;
            const unsigned long long frames = std::strtoull(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0') {
                std::fprintf(stderr, "tagalong: --frames needs a whole number, not '%s'\n", argv[i]);
                return 64;
            }
            options.Frames = frames;
        } else if (arg == "--data-dir" && hasValue) {
            options.DataDir = argv[++i];
        } else if (arg == "--content" && hasValue) {
            options.Content = argv[++i];
        } else {
            std::fprintf(stderr, "tagalong: unknown option '%s'\n%s", argv[i], Usage);
            return 64;
        }
    }
    return std::nullopt;
}

// A window when there is a display to show it on, else the headless device; a
// screenshot without a display draws into a hidden window on SDL's offscreen driver.
std::unique_ptr<engine::Backend> MakeDevice(const Options& options, engine::WindowBackend*& window) {
    bool display = false;
    if (!options.Headless && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        display = driver != "offscreen" && driver != "dummy";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (!display && options.Screenshot.empty()) {
        return std::make_unique<engine::HeadlessBackend>();
    }
    engine::WindowSettings settings;
    if (!display) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        settings.Hidden = true;
        settings.VSync = false;
    }
    try {
        auto device = std::make_unique<engine::WindowBackend>(settings);
        window = device.get();
        return device;
    } catch (const std::runtime_error& e) {
        if (!options.Screenshot.empty()) {
            throw;
        }
        std::fprintf(stderr, "tagalong: %s; running without a window\n", e.what());
        return std::make_unique<engine::HeadlessBackend>();
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (const std::optional<int> status = Parse(argc, argv, options)) {
        return *status;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        if (!options.DataDir.empty()) {
            engine::SetPersistentDataPath(options.DataDir);
        }
        engine::EngineSettings settings;
        settings.ContentRoot = options.Content;
        settings.GeneratedRoot = TAGALONG_GENERATED_DIR;
        settings.DataPath = engine::PersistentDataPath();
        engine::WindowBackend* window = nullptr;
        settings.Device = MakeDevice(options, window);
        const bool vsynced = window && window->VSynced();
        engine::Engine engine(std::move(settings));
        BootGame(engine);
        if (options.Frames) {
            engine.Run(options.Frames);
        } else if (vsynced) {
            while (!g_stop && !engine.QuitRequested()) {
                engine.Step();
            }
        } else {
            // Without the display's refresh to wait for, keep the game's pace: one frame each 1/60 s.
            auto next = std::chrono::steady_clock::now();
            while (!g_stop && !engine.QuitRequested()) {
                engine.Step();
                next += std::chrono::microseconds(16667);
                std::this_thread::sleep_until(next);
            }
        }
        if (!options.Screenshot.empty() && !window->CapturePng(options.Screenshot)) {
            std::fprintf(stderr, "tagalong: could not save the screenshot to %s\n",
                         options.Screenshot.c_str());
            return 1;
        }
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "tagalong: broken content: %s\n", e.what());
        return 2;
    } catch (const engine::SettingError& e) {
        std::fprintf(stderr, "tagalong: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tagalong: %s\n", e.what());
        return 1;
    }
    return 0;
}
