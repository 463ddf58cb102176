#include "FuzzSupport.h"

#include "data/DataManager.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Guard.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/GameBoot.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <stdlib.h>

namespace fuzz {
namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        const std::filesystem::path parent =
            std::getenv("TMPDIR") || !std::filesystem::is_directory("/dev/shm")
                ? std::filesystem::temp_directory_path()
                : std::filesystem::path("/dev/shm");
        std::string pattern = (parent / "tagalong-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a scratch folder under " + parent.string());
        }
        m_path = pattern;
    }
    ~ScratchFolder() {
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
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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

void ClearWorld(engine::World& world) {
    world.ReplaceActiveScene(world.ActiveScene().Name());
    // OnDestroy may make objects again (a singleton looked up on the way out).
    while (world.ObjectCount() > 0) {
        while (engine::Transform* left = world.FindObjectOfType<engine::Transform>(true, true)) {
            world.Destroy(left->Root()->GetGameObject());
        }
        world.DestroyMarked();
    }
}

} // namespace fuzz
