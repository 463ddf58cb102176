// The game's entry point: reads the command line, opens the engine on the shipped
// content and the player's data folder, boots the game and runs the frame loop.
#include "engine/Engine.h"
#include "engine/assets/ContentError.h"
#include "engine/platform/DataPath.h"
#include "engine/platform/SettingError.h"
#include "engine/window/WindowBackend.h"
#include "game/GameBoot.h"
#include "game/SceneManager.h"

#include <SDL.h>
#include <charconv>
#include <chrono>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace {

volatile std::sig_atomic_t g_stop = 0;

// One frame of the game's own pace.
constexpr double FrameSeconds = 1.0 / 60.0;
// The date a counted run of frames starts on: 2026-01-01 12:00 local, in ticks.
constexpr std::int64_t CountedRunStartTicks = 639'028'656'000'000'000;

void OnSignal(int signal) {
    g_stop = signal;
}

constexpr const char* Usage = R"(Usage: tagalong [options]

Tagalong: lead a queue of animals through an endless course.

Options:
  --headless         run without a window, even when there is a display
  --screenshot PATH  save the last frame as a PNG file at PATH (drawn off-screen
                     when there is no window)
  --frames N         run N frames as fast as possible, then quit; each frame is
                     1/60 s of game time from a fixed date, so a run repeats exactly
  --data-dir PATH    keep the player's progress in PATH
  --content PATH     read the game's content from PATH
  --scene NAME       development aid: after start-up open the scene NAME (EduScene,
                     RunScene or TutorialScene) instead of the hub or the tutorial
  --help             show this text
)";

struct Options {
    bool Headless = false;
    std::filesystem::path Screenshot;
    std::optional<std::uint64_t> Frames;
    std::filesystem::path DataDir;
    std::filesystem::path Content = TAGALONG_CONTENT_DIR;
    std::optional<SceneType> FirstScene;
};

// The value after the option at argv[i], stepping past it; nothing, having said so, when
// the command line ends at the option.
std::optional<std::string_view> TakeValue(int argc, char** argv, int& i) {
    if (i + 1 >= argc) {
        std::fprintf(stderr, "tagalong: %s needs a value\n", argv[i]);
        return std::nullopt;
    }
    return argv[++i];
}

// A count of frames: digits only, within 64 bits.
std::optional<std::uint64_t> ParseFrames(std::string_view text) {
    std::uint64_t frames = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, frames);
    if (error == std::errc::result_out_of_range) {
        std::fprintf(stderr, "tagalong: --frames takes at most %" PRIu64 ", not '%.*s'\n",
                     std::numeric_limits<std::uint64_t>::max(), static_cast<int>(text.size()), text.data());
        return std::nullopt;
    }
    if (error != std::errc{} || end != last) {
        std::fprintf(stderr, "tagalong: --frames needs a whole number, not '%.*s'\n",
                     static_cast<int>(text.size()), text.data());
        return std::nullopt;
    }
    return frames;
}

// The options that name a file or folder.
std::filesystem::path* PathOption(std::string_view arg, Options& options) {
    if (arg == "--screenshot") {
        return &options.Screenshot;
    }
    if (arg == "--data-dir") {
        return &options.DataDir;
    }
    if (arg == "--content") {
        return &options.Content;
    }
    return nullptr;
}

// Returns the exit status to stop with, or nothing to go on.
std::optional<int> Parse(int argc, char** argv, Options& options) {
    constexpr int UsageError = 64;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--frames") {
            const std::optional<std::string_view> value = TakeValue(argc, argv, i);
            options.Frames = value ? ParseFrames(*value) : std::nullopt;
            if (!options.Frames) {
                return UsageError;
            }
        } else if (arg == "--scene") {
            const std::optional<std::string_view> value = TakeValue(argc, argv, i);
            options.FirstScene = value ? SceneManager::SwitchTargetNamed(*value) : std::nullopt;
            if (value && !options.FirstScene) {
                std::fprintf(stderr,
                             "tagalong: --scene takes EduScene, RunScene or TutorialScene, not '%.*s'\n",
                             static_cast<int>(value->size()), value->data());
            }
            if (!options.FirstScene) {
                return UsageError;
            }
        } else if (std::filesystem::path* path = PathOption(arg, options)) {
            const std::optional<std::string_view> value = TakeValue(argc, argv, i);
            if (!value) {
                return UsageError;
            }
            if (value->empty()) {
                std::fprintf(stderr, "tagalong: %s needs a path, not an empty text\n", argv[i - 1]);
                return UsageError;
            }
            *path = *value;
        } else {
            std::fprintf(stderr, "tagalong: unknown option '%s'\n%s", argv[i], Usage);
            return UsageError;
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
    if (options.Frames) {
        settings.FixedFrameSeconds = FrameSeconds;
    }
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
    // A game stopped by a signal ends as shells report it: 128 + the signal's number.
    int status = 0;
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
        // A counted run of frames repeats itself: every frame is 1/60 s of game time (the
        // device is told so), on a calendar that starts on a fixed date and moves on with
        // the frames, and the random source starts from its seed as always. A player's game
        // keeps the real clock.
        engine::ManualWallClock* countedClock = nullptr;
        if (options.Frames) {
            auto clock = std::make_unique<engine::ManualWallClock>(CountedRunStartTicks);
            countedClock = clock.get();
            settings.Clock = std::move(clock);
        }
        const bool vsynced = window && window->VSynced();
        engine::Engine engine(std::move(settings));
        BootGame(engine, options.FirstScene);
        // A count of frames runs as fast as it goes; otherwise the display's refresh sets the
        // pace, or without one the game's own: one frame each 1/60 s. A signal ends the game
        // after the frame under way, as a quit does, and the engine closes as on every exit.
        const bool paced = !options.Frames && !vsynced;
        auto next = std::chrono::steady_clock::now();
        for (std::uint64_t frame = 0;
             !g_stop && !engine.QuitRequested() && (!options.Frames || frame < *options.Frames); ++frame) {
            if (countedClock) {
                countedClock->Set(CountedRunStartTicks +
                                  static_cast<std::int64_t>(frame) * engine::WallClock::TicksPerSecond / 60);
            }
            engine.Step();
            if (paced) {
                next += std::chrono::microseconds(16667);
                std::this_thread::sleep_until(next);
            }
        }
        if (g_stop) {
            std::fprintf(stderr, "tagalong: stopped by signal %d\n", static_cast<int>(g_stop));
            status = 128 + static_cast<int>(g_stop);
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
    return status;
}
