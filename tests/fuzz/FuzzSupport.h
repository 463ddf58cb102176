// What the fuzz targets share: the process's scratch folder (content files written from
// the fuzzer's input, the player's store), a headless engine with the game attached on
// the shipped content, the records' start-up, and the clearing of the world between inputs.
#pragma once

#include "engine/Engine.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

class DataManager;

namespace engine {
class FieldReader;
}

namespace fuzz {

// The input as text, as a content file holds it.
std::string_view Text(const std::uint8_t* data, std::size_t size);

// A folder of this process, removed when the process ends normally: under $TMPDIR when it
// is set, else under /dev/shm when there is one.
const std::filesystem::path& Scratch();
// Writes `bytes` to the file below the scratch folder, making its folders.
std::filesystem::path WriteScratch(const std::filesystem::path& relative, std::string_view bytes);

// Held for the run of one input: at its end the engine log forgets the lines the input
// wrote, so that what an input allocates it also frees and libFuzzer's leak check (run
// after every input that frees less than it allocates) does not slow every run.
class OneInput {
public:
    OneInput() = default;
    ~OneInput();
    OneInput(const OneInput&) = delete;
    OneInput& operator=(const OneInput&) = delete;
};

// Quiets the engine log unless $TAGALONG_FUZZ_ECHO is set (to read what a reproducer logs).
void QuietLog();

// Settings of a headless engine whose player's store lives in the scratch folder.
engine::EngineSettings EngineOn(const std::filesystem::path& contentRoot);

// A headless engine on the shipped content with the game attached (components, classes,
// game context), with failures of game callbacks fatal. Made on first use.
engine::Engine& GameEngine();

// The data manager of the shipped start-up scene, made in the game engine's world and
// taken through the game's start-up: every record created from its configuration and
// the player's store, then linked.
DataManager& StartDataManager();

// Writes the input to the JSON asset `assetPath` below the scratch content root and hands
// `read` a field reader on it, named as the game names the asset. A content error (a file
// that is no JSON, a field the loader refuses) is the loaders' answer and ends the input.
void ReadInput(std::string_view assetPath, const std::uint8_t* data, std::size_t size,
               const std::function<void(const engine::FieldReader&)>& read);

// Writes stored values under `keys` through the game's wrapper of the player's store. The
// input is a list of entries, each [key: 2 bytes, little end first, taken modulo the keys]
// [kind: int, float or text][length][value bytes]; a short last entry takes what is left.
void WriteStoredEntries(const std::uint8_t* data, std::size_t size, const std::vector<std::string>& keys);

// The fields of the first component of `type` in the shipped scene `sceneName`.
const nlohmann::json& ShippedComponent(std::string_view sceneName, std::string_view type);

// Destroys every object of the world, the persistent and hidden ones too, so the next
// input starts on an empty world.
void ClearWorld(engine::World& world);

} // namespace fuzz
