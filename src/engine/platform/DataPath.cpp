/*
 * Works out the player's directory anew on each request: the override is read under a mutex, the
 * fallbacks are tried when it is empty, and the folder is then created. Setting a path just stores
 * it, without touching the disk.
 */
#include "engine/platform/DataPath.h"

#include "engine/platform/Log.h"

#include <SDL.h>
#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

namespace engine {
namespace {

struct DataPathState {
    std::mutex Mutex;
    std::filesystem::path Override;
};

// A function-local static is built on first use, so a call during static initialisation also finds
// a live mutex.
DataPathState& State() {
    static DataPathState state;
    return state;
}

std::filesystem::path WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

std::filesystem::path DefaultDataPath() {
    const char* fromEnvironment = std::getenv("TAGALONG_DATA_DIR");
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    if (char* fromSdl = SDL_GetPrefPath("Tagalong", "Tagalong")) {
        // The path copies SDL's string before SDL_free releases it. SDL ends it with a separator,
        // which would leave the path's last component empty.
        std::filesystem::path path = WithoutTrailingSeparator(fromSdl);
        SDL_free(fromSdl);
        return path;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "Tagalong";
    }
    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    Log::Warning(
        "DataPath: no preference folder and no $HOME; keeping the player's files in the temp folder");
    return (error ? std::filesystem::path("/tmp") : temp) / "Tagalong";
}

} // namespace

std::filesystem::path PersistentDataPath() {
    std::filesystem::path path;
    {
        // The lock covers just the copy; environment and disk work runs without it.
        DataPathState& state = State();
        std::lock_guard lock(state.Mutex);
        path = state.Override;
    }
    if (path.empty()) {
        path = DefaultDataPath();
    }
    std::error_code error;
    // A failure is logged and the path returned anyway, so callers can't take the folder's
    // existence for granted.
    std::filesystem::create_directories(path, error);
    if (error) {
        Log::Warning("DataPath: cannot create " + path.string() + ": " + error.message());
    }
    return path;
}

void SetPersistentDataPath(std::filesystem::path path) {
    DataPathState& state = State();
    std::lock_guard lock(state.Mutex);
    state.Override = std::move(path);
}

} // namespace engine
