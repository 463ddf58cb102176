// The pool manager: one pool built a call, spawn pools on objects named after their
// types, resets of every spawned copy and of the Shelter, returns refused to a holder
// whose spawn is over, and the effect post that spawns its effect from the pools.
#include "pools/PoolManager.h"

#include "PoolFixture.h"
#include "engine/platform/Log.h"
#include "frame/GlobalStringConst.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/bus/NotificationUtil.h"
#include "pools/SpawnPool.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using pooltest::PackageCalls;

// Drives PoolManager through its public calls and reads the outcome from scene objects, pool
// counts, the log, the bus and the probe packages' call list. Most tests take a started manager
// from Manager(), load copies through the SpawnPool of a type, and end those spawns through the
// manager's Reset, the Shelter's Reset, a template swap or an unload on the spawn pool. The first
// test adds the manager by hand so that it can watch the pools appear call by call. The call list
// is shared and grows during a test, so it is cleared just before the returns being checked.
class PoolManagerTest : public pooltest::PoolTest {};

TEST_F(PoolManagerTest, BuildsOnePoolACallThenReportsDone) {
    struct Case {
        std::vector<PrefabPoolParameter> Parameters;
        std::vector<const char*> Containers;
    };
    // The second case has three pools but two containers, because rock and crab are both Obstacle
    // and share one spawn pool.
    const std::vector<Case> cases = {
        {{}, {}},
        {{Parameter("rock", ObjectType::Obstacle, 2), Parameter("hit", ObjectType::Effect, 1),
          Parameter("crab", ObjectType::Obstacle, 1)},
         {"Obstacle", "Effect"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Parameters.size());
        PoolManager* manager = World().CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        manager->Config.AllPrefabPoolParameters = c.Parameters;
        // Config is filled before this first frame, so whatever the manager does on starting
        // already sees the parameters.
        Step();
        // Building the last pool still returns false: three parameters take three false calls, and
        // the fourth says done. With no parameters the first call says done.
        for (std::size_t i = 0; i < c.Parameters.size(); ++i) {
            EXPECT_FALSE(manager->AddNextPrefabPool()) << "call " << i;
        }
        EXPECT_TRUE(manager->AddNextPrefabPool());
        EXPECT_TRUE(manager->AddNextPrefabPool()) << "and on every later call";

        for (const char* name : c.Containers) {
            const engine::GameObject* container = World().Find(name);
            ASSERT_NE(container, nullptr) << name;
            EXPECT_EQ(container->GetTransform().Parent(), nullptr) << "at the scene root";
            const SpawnPool* pool = container->GetComponent<SpawnPool>();
            ASSERT_NE(pool, nullptr) << name;
            // The component on the scene object and the one the manager hands out must be the same
            // one, not two of equal type.
            EXPECT_EQ(pool, manager->GetSpawnPool(pool->Type()));
            EXPECT_EQ(GlobalStringConst::GetString(pool->Type()), name);
        }
        for (const PrefabPoolParameter& p : c.Parameters) {
            const PrefabPool* pool = manager->GetSpawnPool(p.BelongType)->GetPrefabPool(p.Id);
            ASSERT_NE(pool, nullptr) << p.Id;
            EXPECT_EQ(pool->ContainNumber(), p.ContainNumber);
        }
        // Neither case configures an Item pool, and a type without parameters gives null rather
        // than an empty spawn pool.
        EXPECT_EQ(manager->GetSpawnPool(ObjectType::Item), nullptr);
        // Destruction takes effect at the end of a frame, so the Step below is needed before the
        // next case adds its own manager.
        World().Destroy(manager->GetGameObject());
        Step();
    }
}

TEST_F(PoolManagerTest, CopiesThatShowShadowsWaitUnderPoolRoot) {
    // Both pools belong to Decorate, so the different parents of their waiting copies come from
    // ShowShadow and not from the type.
    PrefabPoolParameter shadowed = Parameter("tree", ObjectType::Decorate, 2);
    shadowed.ShowShadow = true;
    PoolManager& manager = Manager({shadowed, Parameter("grass", ObjectType::Decorate, 1)});
    SpawnPool& decorate = *manager.GetSpawnPool(ObjectType::Decorate);
    EXPECT_EQ(decorate.GetGameObject()->Name(), "Decorate");
    EXPECT_EQ(decorate.Type(), ObjectType::Decorate);
    engine::Transform* root = &World().Find("PoolRoot")->GetTransform();
    EXPECT_EQ(manager.ShowShadowObjectParent.Get(), root);

    PrefabElement* tree = decorate.Load("tree", glm::vec3(1.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The load above took copy 0, the lowest free index, so copy 1 is the one still waiting.
    EXPECT_EQ(decorate.GetPrefabPool("tree")->ElementArray()[1]->CacheTransform->Parent(), root);
    EXPECT_EQ(decorate.GetPrefabPool("grass")->ElementArray()[0]->CacheTransform->Parent(),
              decorate.GetTransform());
    decorate.Unload(tree);
    EXPECT_EQ(tree->CacheTransform->Parent(), root);
    // An unknown name is handled in two ways: the lookup gives null, while Load throws, so a
    // caller unsure of a name has to look it up first.
    EXPECT_EQ(decorate.GetPrefabPool("nothing"), nullptr);
    EXPECT_THROW(decorate.Load("nothing"), std::out_of_range);
}

TEST_F(PoolManagerTest, ResetReturnsEverySpawnedCopyOnce) {
    PoolManager& manager =
        Manager({Parameter("rock", ObjectType::Obstacle, 2), Parameter("coin", ObjectType::Item, 2),
                 Parameter("crab", ObjectType::Obstacle, 1)});
    SpawnPool& obstacles = *manager.GetSpawnPool(ObjectType::Obstacle);
    obstacles.Load("crab");
    obstacles.Load("rock");
    manager.GetSpawnPool(ObjectType::Item)->Load("coin");
    PackageCalls().clear();

    // Ids count from 0 in each pool and one copy of each pool is out, so three returns read as
    // "Reset 0" three times. A fourth entry would mean that the free second rock or coin was reset
    // as well.
    manager.Reset();
    // Obstacles before items; within a type, in the order the pools were built.
    EXPECT_EQ(PackageCalls(), (std::vector<std::string>{"Reset 0", "Reset 0", "Reset 0"}));
    for (const char* id : {"rock", "crab"}) {
        EXPECT_EQ(obstacles.GetPrefabPool(id)->ActivityNumber(), 0) << id;
    }
    EXPECT_EQ(manager.GetSpawnPool(ObjectType::Item)->GetPrefabPool("coin")->ActivityNumber(), 0);
}

TEST_F(PoolManagerTest, ShelterResetReturnsEachRegisteredElementOnceAndEmpties) {
    PoolManager& manager =
        Manager({Parameter("crab", ObjectType::Obstacle, 3), Parameter("box", ObjectType::Item, 1)});
    SpawnPool& obstacles = *manager.GetSpawnPool(ObjectType::Obstacle);
    PrefabElement* first = obstacles.Load("crab");
    PrefabElement* second = obstacles.Load("crab");
    PrefabElement* kept = obstacles.Load("crab");
    PrefabElement* box = manager.GetSpawnPool(ObjectType::Item)->Load("box");

    // This names Item for a crab that came from an Obstacle pool. The next registration corrects
    // it, and the element must then be returned once, to Obstacle.
    manager.Shelter.AddTramp(first, ObjectType::Item);
    manager.Shelter.AddTramp(first, ObjectType::Obstacle); // a second registration replaces the first
    manager.Shelter.AddTramp(second, ObjectType::Obstacle);
    manager.Shelter.AddTramp(kept, ObjectType::Obstacle);
    manager.Shelter.AddTramp(box, ObjectType::Item);
    manager.Shelter.RemoveTramp(kept);
    // Five registrations, less the one replaced and the one removed, leave three.
    EXPECT_EQ(manager.Shelter.Count(), 3u);
    PackageCalls().clear();

    manager.Shelter.Reset();
    // The calls follow the order of registration: first (0), second (1), then box, which is 0 in
    // its own pool. The copy named kept has Id 2 and is missing because it was removed, so it
    // stays spawned.
    EXPECT_EQ(PackageCalls(), (std::vector<std::string>{"Reset 0", "Reset 1", "Reset 0"}));
    EXPECT_EQ(manager.Shelter.Count(), 0u);
    EXPECT_FALSE(first->State);
    EXPECT_TRUE(kept->State);

    PackageCalls().clear();
    manager.Shelter.Reset();
    EXPECT_TRUE(PackageCalls().empty());
}

TEST_F(PoolManagerTest, AHolderWhoseSpawnIsOverCannotReturnTheElement) {
    PrefabPoolParameter selfReturning = Parameter("bullet", ObjectType::Obstacle, 1);
    selfReturning.SelfDestory = true;
    PoolManager& manager = Manager({Parameter("rock", ObjectType::Obstacle, 1), selfReturning});
    SpawnPool& obstacles = *manager.GetSpawnPool(ObjectType::Obstacle);

    PrefabElement* rock = obstacles.Load("rock");
    // A serial stands for one spawn of an element. The pointer cannot do that, because the pool
    // hands the same element out again to the next holder.
    const std::uint32_t staleSerial = rock->Serial();
    // UpdatePrefab returns the spawned copies as it rebuilds them, so this ends the holder's spawn
    // without the holder taking part.
    obstacles.GetPrefabPool("rock")->UpdatePrefab(PrefabTemplate::Load(pooltest::OtherProbePrefab));
    EXPECT_FALSE(rock->State);
    EXPECT_FALSE(obstacles.Unload(rock, staleSerial)) << "already returned by the swap";
    // The pool has a single copy, so this load has to reuse the element, and the old serial now
    // meets an element in use. Without the serial check the first holder would return the second
    // one's copy.
    EXPECT_EQ(obstacles.Load("rock"), rock) << "spawned again for another holder";
    const std::uint32_t serial = rock->Serial();
    EXPECT_NE(serial, staleSerial);
    EXPECT_FALSE(obstacles.Unload(rock, staleSerial));
    EXPECT_FALSE(obstacles.UnloadIgnoreSelfDestory(rock, staleSerial));
    EXPECT_TRUE(rock->State);
    EXPECT_TRUE(obstacles.UnloadIgnoreSelfDestory(rock, serial));
    EXPECT_FALSE(rock->State);

    PrefabElement* bullet = obstacles.Load("bullet");
    // For a pool with SelfDestory set, UnloadIgnoreSelfDestory leaves the copy out even when the
    // serial is current. The plain Unload below still returns it.
    EXPECT_FALSE(obstacles.UnloadIgnoreSelfDestory(bullet, bullet->Serial()));
    obstacles.UnloadIgnoreSelfDestory(bullet);
    EXPECT_TRUE(bullet->State) << "a self-returning copy is left to its own behaviour";
    EXPECT_TRUE(obstacles.Unload(bullet, bullet->Serial()));
    EXPECT_FALSE(bullet->State);
}

// Copies the fields out while the event is being delivered and keeps no reference to the event
// itself. The three vectors grow together, so one index describes one post in all of them.
struct EffectListener {
    std::vector<std::string> Names;
    std::vector<PrefabElement*> Effects;
    std::vector<float> KeepTimes;
    void OnEffectAdd(EffectAddEventArgs& e) {
        Names.push_back(e.EffectName);
        Effects.push_back(e.NewEffect);
        KeepTimes.push_back(e.KeepTime);
    }
};

TEST_F(PoolManagerTest, EffectAddPostsTheSpawnedEffectOrNothing) {
    PoolManager& manager =
        Manager({Parameter("hit", ObjectType::Effect, 1), Parameter("rock", ObjectType::Obstacle, 1)});
    INotificationCenter& bus = GameContext::Current().Bus();
    EffectListener listener;
    // The handler is bound to the address of a local listener, so the same value is kept to remove
    // it from the bus before the test ends.
    const EventHandler handler =
        EventHandler::Of<MessageType::EffectAdd, &EffectListener::OnEffectAdd>(&listener);
    bus.AddEventHandler(MessageType::EffectAdd, handler);
    engine::Transform& parent = World().CreateGameObject("parent")->GetTransform();
    // The raised parent makes local and world positions differ: a local (1, 2, 3) lies at (1, 12,
    // 3) in the world.
    parent.SetPosition({0.0f, 10.0f, 0.0f});
    const glm::vec3 position{1.0f, 2.0f, 3.0f};
    const glm::quat rotation = engine::Transform::FromEuler({0.0f, 30.0f, 0.0f});

    NotificationUtil::EffectAdd("hit", position, rotation, 1.5f, &parent);
    ASSERT_EQ(listener.Effects.size(), 1u);
    PrefabElement* hit = listener.Effects[0];
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit, manager.GetSpawnPool(ObjectType::Effect)->GetPrefabPool("hit")->ElementArray()[0].get());
    EXPECT_TRUE(hit->State);
    EXPECT_EQ(listener.Names[0], "hit");
    EXPECT_EQ(listener.KeepTimes[0], 1.5f);
    EXPECT_EQ(hit->CacheTransform->Parent(), &parent);
    EXPECT_EQ(hit->CacheTransform->LocalPosition(), position) << "under a parent the pose is local";
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(hit->CacheTransform->LocalRotation(), rotation)), 1.0f, 1e-5f);

    struct Refused {
        const char* Name;
        const char* Line;
    };
    // Three reasons for a refusal: hit has its one copy still out, nothing is in no pool at all,
    // and rock exists but under Obstacle, where effects are not looked up.
    for (const Refused& r : {Refused{"hit", "pool exception neworder cross : hit"},
                             Refused{"nothing", "no Effect pool named 'nothing'; the effect is not shown"},
                             Refused{"rock", "no Effect pool named 'rock'; the effect is not shown"}}) {
        SCOPED_TRACE(r.Name);
        engine::Log::Clear();
        NotificationUtil::EffectAdd(r.Name, position, rotation, 1.0f, nullptr);
        EXPECT_EQ(listener.Effects.size(), 1u) << "nothing posted";
        ASSERT_EQ(engine::Log::Lines().size(), 1u);
        EXPECT_EQ(engine::Log::Lines()[0].Text, r.Line);
        // A refused spawn must not leave an event payload checked out of the bus.
        EXPECT_EQ(bus.CheckedOutPayloadCount(), 0u);
    }

    // Frees the pool's one copy, so the next post has to carry the same element again.
    manager.GetSpawnPool(ObjectType::Effect)->Unload(hit);
    NotificationUtil::EffectAdd("hit", position, rotation, 0.5f, nullptr);
    ASSERT_EQ(listener.Effects.size(), 2u);
    EXPECT_EQ(listener.Effects[1], hit);
    EXPECT_EQ(listener.KeepTimes[1], 0.5f);
    EXPECT_EQ(hit->CacheTransform->Position(), position) << "without a parent the pose is the world's";
    bus.RemoveEventHandler(MessageType::EffectAdd, handler);
}

} // namespace
