// What pooling saves: a thousand copies of one small template spawned and returned from
// a pool, against the same thousand built from the same parsed tree and destroyed
// through the world's cleanup. Two templates: a crate (a box with a rendered child) and
// the shipped bomb effect, whose particle burst on every activation is the same work in
// both ways.
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/GameBoot.h"
#include "pools/PoolManager.h"
#include "pools/SpawnPool.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

constexpr int Copies = 1000;
constexpr const char* Templates[] = {"Prefab/Bench/Crate", "Prefab/Effect/bombEffect"};

constexpr const char* Crate = R"({"Name": "crate",
  "Components": [{"Type": "MeshRenderer", "Mesh": "Box", "Color": [0.6, 0.4, 0.2, 1.0]}],
  "Children": [{"Name": "lid", "Transform": {"Position": [0, 0.5, 0]},
                "Components": [{"Type": "MeshRenderer", "Mesh": "Cylinder"}]}]})";

// A headless engine over a content folder of the crate, the build's generated folder (which
// holds the bomb effect) beside it, the game attached and no scene opened.
struct PoolBenchEngine {
    std::filesystem::path Root = std::filesystem::temp_directory_path() / "tagalong-pool-bench";
    engine::Engine Engine{Settings(Root)};

    PoolBenchEngine() {
        engine::Log::SetEcho(false);
        AttachGame(Engine);
    }
    ~PoolBenchEngine() { std::filesystem::remove_all(Root); }

    static engine::EngineSettings Settings(const std::filesystem::path& root) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "content/Prefab/Bench");
        std::ofstream(root / "content/Prefab/Bench/Crate.json") << Crate;
        engine::EngineSettings settings;
        settings.ContentRoot = root / "content";
        settings.GeneratedRoot = TAGALONG_GENERATED_DIR;
        settings.DataPath = root / "data";
        return settings;
    }
};

void SpawnAndReturnAThousandPooledCopies(benchmark::State& state) {
    PoolBenchEngine bench;
    engine::World& world = bench.Engine.GetWorld();
    world.CreateGameObject("PoolRoot");
    PoolManager* manager = world.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    PrefabPoolParameter parameter;
    parameter.Id = "bench";
    parameter.BelongType = ObjectType::Effect;
    parameter.ContainPrefab = Templates[state.range(0)];
    parameter.ContainNumber = Copies;
    manager->Config.AllPrefabPoolParameters.push_back(parameter);
    bench.Engine.Step();
    while (!manager->AddNextPrefabPool()) {
    }
    SpawnPool& pool = *manager->GetSpawnPool(ObjectType::Effect);
    std::vector<PrefabElement*> spawned(Copies);
    for (auto _ : state) {
        for (std::size_t i = 0; i < spawned.size(); ++i) {
            spawned[i] = pool.Load("bench", glm::vec3(static_cast<float>(i), 0.0f, 0.0f),
                                   glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        for (PrefabElement* element : spawned) {
            pool.Unload(element);
        }
    }
    state.SetLabel(Templates[state.range(0)]);
    benchmark::DoNotOptimize(spawned.data());
}
BENCHMARK(SpawnAndReturnAThousandPooledCopies)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BuildAndDestroyAThousandCopies(benchmark::State& state) {
    PoolBenchEngine bench;
    engine::World& world = bench.Engine.GetWorld();
    const char* path = Templates[state.range(0)];
    const nlohmann::json& tree = bench.Engine.GetResources().LoadJson(path);
    const std::string context = engine::Resources::DisplayName(path);
    std::vector<engine::GameObject*> built(Copies);
    for (auto _ : state) {
        for (std::size_t i = 0; i < built.size(); ++i) {
            built[i] = engine::SceneBuilder::Instantiate(world, tree, context);
            built[i]->GetTransform().SetPosition(glm::vec3(static_cast<float>(i), 0.0f, 0.0f));
        }
        for (engine::GameObject* object : built) {
            world.Destroy(object);
        }
        world.DestroyMarked();
    }
    state.SetLabel(path);
    benchmark::DoNotOptimize(built.data());
}
BENCHMARK(BuildAndDestroyAThousandCopies)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
