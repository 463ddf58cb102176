// One headless world for the tests: an engine on the shipped content roots or on scratch
// folders the test writes, a temporary store, the game attached with the registrations the
// test asks for, and helpers to load a scene or prefab, make an object with components,
// load the player's records as the start-up scene does and start a pool manager. Fixtures
// and harnesses under tests/ build on it.
#pragma once

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/WallClock.h"
#include "pools/PrefabPoolParameter.h"
#include "support/TempDir.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ClassFactory;
class DataManager;
class GameContext;
class PoolManager;
namespace engine {
class Transform;
class World;
} // namespace engine

// 2026-12-18 12:00 local, where the record and screen tests start their wall clock.
inline constexpr std::int64_t TestStartTicks = 639'331'920'000'000'000;

class TestWorld {
public:
    // Where a content root points: nowhere, at what the game ships (or the build
    // generates), or at a scratch folder of this world that the test writes.
    enum class Root { None, Shipped, Scratch };
    using Registration = void (*)(ClassFactory&);

    struct Options {
        Root Content = Root::Shipped;
        Root Generated = Root::Shipped;
        // Boots on this store folder (a copy of one the game left) instead of a fresh one.
        std::filesystem::path DataDir;
        std::unique_ptr<engine::Backend> Device;
        // Starts a manual wall clock at these ticks instead of the system's.
        std::optional<std::int64_t> ClockTicks;
        std::optional<std::uint64_t> Seed;
        // Makes a failed engine guard throw while this world lives.
        bool FatalGuards = true;
    };

    TestWorld() : TestWorld(Options{}) {}
    explicit TestWorld(Options options);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    // Starts the engine (closing a running one first, as the next start of the application
    // would: the store and the folders stay); `device` replaces the options' device.
    engine::Engine& Boot(std::unique_ptr<engine::Backend> device = nullptr);
    void Close();
    // The random seed of the next Boot.
    void SetSeed(std::uint64_t seed) { m_options.Seed = seed; }
    bool IsRunning() const { return m_engine != nullptr; }

    // The engine, booted on first use.
    engine::Engine& Engine();
    engine::World& World();
    engine::ManualWallClock& Clock();
    void Step(int frames = 1);

    // The whole game: every layer's registration entry, no scene opened.
    GameContext& AttachGame();
    // A bare game context with only these registration entries.
    GameContext& AttachContext(std::initializer_list<Registration> entries = {});

    // Writes a file under the scratch content (or generated) root, e.g. "Prefab/Test/A.json".
    void WriteContent(const std::string& relative, const std::string& text) const;
    void WriteGenerated(const std::string& relative, const std::string& text) const;
    const std::filesystem::path& ScratchContent() const { return m_content.Path(); }
    const std::filesystem::path& ScratchGenerated() const { return m_generated.Path(); }
    const std::filesystem::path& DataDir() const {
        return m_options.DataDir.empty() ? m_data.Path() : m_options.DataDir;
    }

    void LoadScene(std::string_view name);
    engine::GameObject* Instantiate(std::string_view prefabPath, engine::Transform* parent = nullptr);
    engine::GameObject* InstantiateTree(const nlohmann::json& tree, std::string_view context = "test",
                                        engine::Transform* parent = nullptr);
    // A new object (under `parent`, if given) carrying one of each component type.
    template <class... Components>
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr);
    // A new object carrying one component, which it returns.
    template <class Component>
    Component* MakeWith(const std::string& name, engine::GameObject* parent = nullptr) {
        return Make<Component>(name, parent)->template GetComponent<Component>();
    }

    // The player's records of the attached game loaded as the start-up scene loads them (the
    // shipped DataManager fields, then every record slot); the caller finishes with
    // FirstInitEnd() if it needs to.
    static DataManager& LoadRecords();
    // A started pool manager in a scene with "PoolRoot", every pool built.
    PoolManager& StartPools(std::vector<PrefabPoolParameter> parameters);

    // The first component of that type among a scene file's objects, at any depth; null
    // when there is none.
    static const nlohmann::json* ComponentIn(const nlohmann::json& objects, std::string_view type);
    // The fields of the first component of that type in the shipped start-up scene.
    static const nlohmann::json& StartUpFields(std::string_view type);
    // A pool of `count` copies of the prefab.
    static PrefabPoolParameter PoolParameter(std::string id, ObjectType type, std::string prefab, int count,
                                             bool growable = false, bool selfDestory = false);

private:
    engine::GameObject* NewObject(const std::string& name, engine::GameObject* parent);
    std::filesystem::path RootPath(Root root, const TempDir& scratch, const char* shipped) const;

    Options m_options;
    TempDir m_content;
    TempDir m_generated;
    TempDir m_data;
    engine::ManualWallClock* m_clock = nullptr;
    std::unique_ptr<engine::Engine> m_engine;
};

template <class... Components>
engine::GameObject* TestWorld::Make(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = NewObject(name, parent);
    (object->template AddComponent<Components>(), ...);
    return object;
}
