/*
 * Turns raw fuzzer bytes into content files, stored values and field readers, and supplies the
 * engine, data manager and world they are tried against. Input bytes pass through WriteScratch
 * into one scratch folder, and ReadInput loads them back from there as an asset. The folder and
 * the game engine are function-local statics, built on first use and shared by later inputs,
 * whereas StartDataManager builds a further manager at each call. ClearWorld empties a world that
 * inputs share.
 */
#include "FuzzSupport.h"

#include "data/DataManager.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Guard.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/GameBoot.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <stdlib.h>

namespace fuzz {
namespace {

// Owns the folder on disk: the destructor deletes it with its contents, so copying is barred lest
// two owners remove the same path.
class ScratchFolder {
public:
    ScratchFolder() {
        // The standard call honours TMPDIR, so a set variable wins; /dev/shm is memory-backed on
        // Linux, which keeps the write made for each input off the disk.
        const std::filesystem::path parent =
            std::getenv("TMPDIR") || !std::filesystem::is_directory("/dev/shm")
                ? std::filesystem::temp_directory_path()
                : std::filesystem::path("/dev/shm");
        std::string pattern = (parent / "tagalong-fuzz-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place with a unique suffix, so it needs a
        // writable buffer, and the pattern holds the real path only afterwards.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a scratch folder under " + parent.string());
        }
        m_path = pattern;
    }
    ~ScratchFolder() {
        // The overload taking an error code reports failure there instead of throwing, which would
        // end the process from inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace

std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

const std::filesystem::path& Scratch() {
    static const ScratchFolder folder;
    return folder.Path();
}

std::filesystem::path WriteScratch(const std::filesystem::path& relative, std::string_view bytes) {
    const std::filesystem::path file = Scratch() / relative;
    std::filesystem::create_directories(file.parent_path());
    // Truncation matters because inputs reuse the same file name: a shorter input must not keep
    // the tail of a longer one.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing pushes out the buffered bytes, so a failed open, write or flush shows here, before
    // a loader reads the file.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}

OneInput::~OneInput() {
    engine::Log::Clear();
}

void QuietLog() {
    engine::Log::SetEcho(std::getenv("TAGALONG_FUZZ_ECHO") != nullptr);
}

engine::EngineSettings EngineOn(const std::filesystem::path& contentRoot) {
    engine::EngineSettings settings;
    settings.ContentRoot = contentRoot;
    settings.GeneratedRoot = TAGALONG_GENERATED_DIR;
    settings.DataPath = Scratch() / "data";
    std::filesystem::create_directories(settings.DataPath);
    return settings;
}

engine::Engine& GameEngine() {
    // Made once and never freed: the engine's own tables are statics made after it, and
    // they would be gone before it at exit.
    static engine::Engine* const engine = [] {
        QuietLog();
        engine::Guard::SetFatal(true);
        auto* made = new engine::Engine(EngineOn(TAGALONG_CONTENT_DIR));
        AttachGame(*made);
        return made;
    }();
    return *engine;
}

// Builds just the scene's tree named DataManager, not the whole scene. FirstInitData is repeated
// until it reports true, and only then may FirstInitEnd run.
DataManager& StartDataManager() {
    engine::Engine& engine = GameEngine();
    const std::string scenePath = std::string("Scenes/") + StartUpSceneName;
    const nlohmann::json& scene = engine.GetResources().LoadJson(scenePath);
    for (const nlohmann::json& tree : scene.at("Objects")) {
        if (tree.value("Name", "") == "DataManager") {
            engine::GameObject* object = engine::SceneBuilder::Instantiate(
                engine.GetWorld(), tree, engine::Resources::DisplayName(scenePath));
            DataManager& manager = *object->GetComponent<DataManager>();
            while (!manager.FirstInitData()) {
            }
            manager.FirstInitEnd();
            return manager;
        }
    }
    throw engine::ContentError(engine::Resources::DisplayName(scenePath) + " holds no DataManager");
}

// With three keys, the bytes 1 0 0 2 5 0 pick key 1, kind 0 and length 2; the value 5 0 is padded
// to 5 0 0 0, stored as the integer 5 on a little-endian machine. The key list must not be empty,
// as its size is the divisor.
void WriteStoredEntries(const std::uint8_t* data, std::size_t size, const std::vector<std::string>& keys) {
    std::size_t at = 0;
    // An entry needs its four header bytes, so up to three trailing bytes are ignored. This also
    // keeps the subtraction for the length from wrapping below zero.
    while (at + 4 <= size) {
        const std::string& key = keys[(data[at] | data[at + 1] << 8) % keys.size()];
        const int kind = data[at + 2] % 3;
        // A stated length of 200 with 10 bytes left becomes 10.
        const std::size_t length = std::min<std::size_t>(data[at + 3], size - at - 4);
        const std::uint8_t* value = data + at + 4;
        at += 4 + length;
        if (kind == 2) {
            SecurityPlayerPrefs::SetString(key, Text(value, length));
            continue;
        }
        // Numbers take at most four bytes: missing ones stay zero and surplus ones are skipped,
        // since the position has already moved past the whole value. Copying with memcpy avoids a
        // misaligned read and lets a float take any bit pattern, NaN included.
        std::uint8_t bytes[4] = {};
        std::memcpy(bytes, value, std::min<std::size_t>(length, sizeof bytes));
        if (kind == 0) {
            std::int32_t number = 0;
            std::memcpy(&number, bytes, sizeof number);
            SecurityPlayerPrefs::SetInt(key, number);
        } else {
            float number = 0.0f;
            std::memcpy(&number, bytes, sizeof number);
            SecurityPlayerPrefs::SetFloat(key, number);
        }
    }
}

void ReadInput(std::string_view assetPath, const std::uint8_t* data, std::size_t size,
               const std::function<void(const engine::FieldReader&)>& read) {
    const std::string path(assetPath);
    WriteScratch("content/" + path + ".json", Text(data, size));
    // A new Resources for each call makes the file be read afresh. It dies on return, so the
    // callback must not keep references into the JSON.
    engine::Resources input(Scratch() / "content");
    try {
        read(engine::FieldReader(input.LoadJson(path), engine::Resources::DisplayName(path)));
    } catch (const engine::ContentError&) {
    }
}

namespace {

// The list `key` of `object`, in place (value() would hand back a copy); empty when absent.
const nlohmann::json& ListOf(const nlohmann::json& object, const char* key) {
    // Static, so the reference handed back for an absent key stays valid after the return.
    static const nlohmann::json none = nlohmann::json::array();
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

// Searches depth first: an object's own components, then each child's subtree in order. The result
// points into the JSON passed in, or is null when no component matches.
const nlohmann::json* FindComponent(const nlohmann::json& object, std::string_view type) {
    for (const nlohmann::json& component : ListOf(object, "Components")) {
        if (component.value("Type", "") == type) {
            return &component;
        }
    }
    for (const nlohmann::json& child : ListOf(object, "Children")) {
        if (const nlohmann::json* found = FindComponent(child, type)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// Takes the first match in the order of the scene's objects and returns a reference into the
// loaded scene, not a copy.
const nlohmann::json& ShippedComponent(std::string_view sceneName, std::string_view type) {
    const std::string scenePath = "Scenes/" + std::string(sceneName);
    for (const nlohmann::json& object : GameEngine().GetResources().LoadJson(scenePath).at("Objects")) {
        if (const nlohmann::json* found = FindComponent(object, type)) {
            return *found;
        }
    }
    throw engine::ContentError(engine::Resources::DisplayName(scenePath) + " holds no " + std::string(type));
}

void ClearWorld(engine::World& world) {
    world.ReplaceActiveScene(world.ActiveScene().Name());
    // OnDestroy may make objects again (a singleton looked up on the way out).
    while (world.ObjectCount() > 0) {
        // Destroying from the root takes a whole tree at once. The loop ends only when the search
        // finds no Transform, so it relies on the search passing over objects already given to
        // Destroy.
        while (engine::Transform* left = world.FindObjectOfType<engine::Transform>(true, true)) {
            world.Destroy(left->Root()->GetGameObject());
        }
        world.DestroyMarked();
    }
}

} // namespace fuzz
