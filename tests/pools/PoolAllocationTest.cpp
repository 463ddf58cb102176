// Spawning and returning pooled copies in a steady run allocates nothing: the counting
// allocator of the test binary watches a hundred copies go out and come back, and effects
// hung under a parent (a coin's sparkle under the leader) go there without growing its list.
#include "PoolFixture.h"
#include "engine/assets/EngineComponents.h"
#include "pools/PrefabPool.h"
#include "pools/SpawnPool.h"
#include "support/Allocations.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

constexpr int Copies = 100;

class PoolAllocation : public pooltest::PoolTest {};

TEST_F(PoolAllocation, SteadyStateSpawnAndReturnAllocateNothing) {
    engine::RegisterEngineComponents();
    // A copy with a renderer, an effect and a child, and the default package.
    WriteContent("Prefab/Test/Spark.json", R"({"Name": "spark",
        "Components": [{"Type": "ParticleSystem", "BurstCount": 4, "MaxParticles": 8}],
        "Children": [{"Name": "flash", "Components": [{"Type": "MeshRenderer", "Mesh": "Sphere"}]}]})");
    PoolManager& manager =
        Manager({Parameter("spark", ObjectType::Effect, Copies, false, "Prefab/Test/Spark")});
    SpawnPool& effects = *manager.GetSpawnPool(ObjectType::Effect);
    engine::Transform& holder = World().CreateGameObject("holder")->GetTransform();
    std::vector<std::pair<PrefabElement*, std::uint32_t>> held;
    held.reserve(Copies);

    const auto cycle = [&] {
        for (int i = 0; i < Copies; ++i) {
            const glm::vec3 position(static_cast<float>(i), 0.0f, 0.0f);
            PrefabElement* element =
                i % 2 == 0 ? effects.Load("spark", position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
                           : effects.Load("spark", position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &holder);
            held.emplace_back(element, element->Serial());
        }
        for (const auto& [element, serial] : held) {
            effects.Unload(element, serial);
        }
        held.clear();
    };
    cycle();
    Step();
    cycle();

    EXPECT_EQ(AllocationsDuring([&] {
                  for (int i = 0; i < 10; ++i) {
                      cycle();
                  }
              }),
              0);
    EXPECT_EQ(effects.GetPrefabPool("spark")->ActivityNumber(), 0);
}

// After the first effect hung under a parent, the rest of the pool's copies join it without
// an allocation, whatever the parent held of its own.
TEST_F(PoolAllocation, EffectsHungUnderAParentAfterTheFirstAllocateNothing) {
    constexpr int Sparkles = 40;
    WriteContent("Prefab/Test/Sparkle.json", R"({"Name": "sparkle"})");
    PoolManager& manager =
        Manager({Parameter("sparkle", ObjectType::Effect, Sparkles, false, "Prefab/Test/Sparkle")});
    const glm::quat straight(1.0f, 0.0f, 0.0f, 0.0f);
    // Every copy has been out once, at the scene root.
    for (int i = 0; i < Sparkles; ++i) {
        PoolManager::SpawnEffect("sparkle", glm::vec3(0.0f), straight, nullptr);
    }
    manager.Reset();
    Step();
    for (const int ownChildren : {16, 0, 1, 5}) {
        SCOPED_TRACE(ownChildren);
        engine::Transform& leader = World().CreateGameObject("leader")->GetTransform();
        for (int i = 0; i < ownChildren; ++i) {
            World().CreateGameObject("rig")->GetTransform().SetParent(&leader);
        }
        ASSERT_NE(PoolManager::SpawnEffect("sparkle", glm::vec3(0.0f), straight, &leader), nullptr);
        const long allocations = AllocationsDuring([&] {
            for (int i = 1; i < Sparkles; ++i) {
                PoolManager::SpawnEffect("sparkle", glm::vec3(0.0f), straight, &leader);
            }
        });
        EXPECT_EQ(leader.ChildCount(), ownChildren + Sparkles);
        EXPECT_EQ(allocations, 0);
        manager.Reset();
    }
}

} // namespace
