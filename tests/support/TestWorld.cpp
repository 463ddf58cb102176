/*
 * Runs one engine at a time for a test, built from the options and owned here. Engine() boots it
 * on first use, and World(), Clock(), Step() and the scene helpers go through it, so a test need
 * not call Boot() itself. The scratch and store folders belong to the world rather than the
 * engine, so what a test writes outlives Close() and is there for the next Boot(). The record and
 * pool helpers repeat a start-up call until it reports done, with a limit that turns a hang into
 * an exception.
 */
#include "support/TestWorld.h"

#include "data/DataManager.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Guard.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "frame/context/GameContext.h"
#include "game/GameBoot.h"
#include "pools/PoolManager.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// More calls than any start-up step of the content takes (one a record slot, one a pool).
constexpr int StepLimit = 10'000;

const char* const StartUpSceneFile = TAGALONG_CONTENT_DIR "/Scenes/AppLoaddingScene.json";

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace

TestWorld::TestWorld(Options options) : m_options(std::move(options)) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    if (m_options.FatalGuards) {
        engine::Guard::SetFatal(true);
    }
}

// The engine is closed before the guards stop being fatal, so its teardown still runs under the
// setting the test asked for.
TestWorld::~TestWorld() {
    Close();
    if (m_options.FatalGuards) {
        engine::Guard::SetFatal(false);
    }
}

std::filesystem::path TestWorld::RootPath(Root root, const TempDir& scratch, const char* shipped) const {
    switch (root) {
    case Root::None:
        return {};
    case Root::Shipped:
        return shipped;
    case Root::Scratch:
        return scratch.Path();
    }
    return {};
}

// A device passed in wins and leaves the options' device for a later boot. Otherwise the options'
// device is moved out, so it serves a single boot.
engine::Engine& TestWorld::Boot(std::unique_ptr<engine::Backend> device) {
    Close();
    engine::EngineSettings settings;
    settings.ContentRoot = RootPath(m_options.Content, m_content, TAGALONG_CONTENT_DIR);
    settings.GeneratedRoot = RootPath(m_options.Generated, m_generated, TAGALONG_GENERATED_DIR);
    settings.DataPath = DataDir();
    settings.Device = device ? std::move(device) : std::move(m_options.Device);
    if (m_options.ClockTicks) {
        auto clock = std::make_unique<engine::ManualWallClock>(*m_options.ClockTicks);
        // The raw pointer is taken before ownership moves into the settings; Clock() hands it out
        // while the engine lives.
        m_clock = clock.get();
        settings.Clock = std::move(clock);
    }
    if (m_options.Seed) {
        settings.Seed = *m_options.Seed;
    }
    m_engine = std::make_unique<engine::Engine>(std::move(settings));
    return *m_engine;
}

// The clock went to the engine, so its pointer is cleared along with it; Clock() then boots again
// instead of returning a dead one.
void TestWorld::Close() {
    m_engine.reset();
    m_clock = nullptr;
}

engine::Engine& TestWorld::Engine() {
    if (!m_engine) {
        Boot();
    }
    return *m_engine;
}

engine::World& TestWorld::World() {
    return Engine().GetWorld();
}

// Engine() comes first because only Boot() sets m_clock. It stays null when the options carry no
// ClockTicks, and that throws.
engine::ManualWallClock& TestWorld::Clock() {
    Engine();
    if (!m_clock) {
        throw std::logic_error("this test world runs on the system clock");
    }
    return *m_clock;
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Engine().Step();
    }
}

GameContext& TestWorld::AttachGame() {
    // The leading :: picks the free function; the member of the same name would hide it.
    return ::AttachGame(Engine());
}

GameContext& TestWorld::AttachContext(std::initializer_list<Registration> entries) {
    GameContext& game = GameContext::AttachTo(Engine());
    for (const Registration entry : entries) {
        entry(game.Factory());
    }
    return game;
}

// Writes to the scratch folder whatever the options say; the engine is pointed there only when
// Content is Root::Scratch.
void TestWorld::WriteContent(const std::string& relative, const std::string& text) const {
    WriteFile(m_content.Path() / relative, text);
}

void TestWorld::WriteGenerated(const std::string& relative, const std::string& text) const {
    WriteFile(m_generated.Path() / relative, text);
}

void TestWorld::LoadScene(std::string_view name) {
    engine::SceneBuilder::LoadScene(World(), Engine().GetResources(), name);
}

engine::GameObject* TestWorld::Instantiate(std::string_view prefabPath, engine::Transform* parent) {
    return engine::SceneBuilder::Instantiate(World(), Engine().GetResources(), prefabPath, parent);
}

engine::GameObject* TestWorld::InstantiateTree(const nlohmann::json& tree, std::string_view context,
                                               engine::Transform* parent) {
    return engine::SceneBuilder::Instantiate(World(), tree, context, parent);
}

engine::GameObject* TestWorld::NewObject(const std::string& name, engine::GameObject* parent) {
    return World().CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
}

DataManager& TestWorld::LoadRecords() {
    DataManager& data = *DataManager::Instance();
    data.Load(engine::FieldReader(StartUpFields("DataManager"), StartUpSceneName));
    // Each call that returns false leaves more to load, so the loop ends on the first true.
    for (int call = 0; !data.FirstInitData(); ++call) {
        if (call == StepLimit) {
            throw std::runtime_error("the records did not finish loading in " + std::to_string(StepLimit) +
                                     " calls");
        }
    }
    return data;
}

// PoolRoot exists and the parameters are set before the first frame is stepped; only then are the
// pools added, call by call.
PoolManager& TestWorld::StartPools(std::vector<PrefabPoolParameter> parameters) {
    World().CreateGameObject("PoolRoot");
    PoolManager* manager = MakeWith<PoolManager>("PoolManager");
    manager->Config.AllPrefabPoolParameters = std::move(parameters);
    Step();
    for (int call = 0; !manager->AddNextPrefabPool(); ++call) {
        if (call == StepLimit) {
            throw std::runtime_error("the pools were not built in " + std::to_string(StepLimit) + " calls");
        }
    }
    return *manager;
}

// Searches depth first: an object's own components, then its children, then the next sibling. With
// A holding child B, followed by C, a match in B is returned before one in C. The pointer refers
// into the passed JSON, so that must outlive it.
const nlohmann::json* TestWorld::ComponentIn(const nlohmann::json& objects, std::string_view type) {
    for (const nlohmann::json& object : objects) {
        if (const auto components = object.find("Components"); components != object.end()) {
            for (const nlohmann::json& component : *components) {
                if (component.value("Type", "") == type) {
                    return &component;
                }
            }
        }
        if (const auto children = object.find("Children"); children != object.end()) {
            if (const nlohmann::json* found = ComponentIn(*children, type)) {
                return found;
            }
        }
    }
    return nullptr;
}

const nlohmann::json& TestWorld::StartUpFields(std::string_view type) {
    // Parsed once, on the first call, and kept until the program ends, so returned references stay
    // valid. If parsing throws, the next call tries again.
    static const nlohmann::json scene = [] {
        std::ifstream in(StartUpSceneFile);
        return nlohmann::json::parse(in);
    }();
    const nlohmann::json* fields = ComponentIn(scene.at("Objects"), type);
    if (!fields) {
        throw std::runtime_error(std::string(StartUpSceneFile) + " has no " + std::string(type));
    }
    return *fields;
}

PrefabPoolParameter TestWorld::PoolParameter(std::string id, ObjectType type, std::string prefab, int count,
                                             bool growable, bool selfDestory) {
    PrefabPoolParameter parameter;
    parameter.Id = std::move(id);
    parameter.BelongType = type;
    parameter.ContainPrefab = std::move(prefab);
    parameter.ContainNumber = count;
    parameter.AutoEnsureNumber = growable;
    parameter.SelfDestory = selfDestory;
    return parameter;
}
