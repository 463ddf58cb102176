// One pool of copies: spawning lowest free index first, a fixed pool that runs out and a
// growable one that grows, returns that cannot happen, and template swaps that rebuild
// every copy in place.
#include "pools/PrefabPool.h"

#include "PoolFixture.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "pools/SpawnPool.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using pooltest::PackageCalls;

// Exercises one PrefabPool of probe copies at a time, made by Pool() through a real PoolManager
// and checked by its counts, element states, transforms, log lines and package calls. Plain tests
// cover building, growing, placing and destroying; three parameterised groups run one body over a
// table of spawn forms, of returns with nothing proper to return, and of template swaps. An
// element outlives the scene object it stands for, so the PrefabElement pointers held by the tests
// stay readable after a swap or a destruction. Scene objects go at the end of a frame, so a Step
// comes before their absence is checked.
constexpr ObjectType Type = ObjectType::Obstacle;

// DestroyNow is public because the lambdas in the case tables get the fixture from outside the
// class and cannot reach the protected World() and Step().
class PrefabPoolTest : public pooltest::PoolTest {
public:
    // Frees the object at the end of a frame, as the world does.
    void DestroyNow(engine::GameObject* object) {
        World().Destroy(object);
        Step();
    }

protected:
    // Has to run before Container(), which reads the manager stored here. The pool belongs to that
    // manager, and the reference is good as long as the manager lives.
    PrefabPool& Pool(int count, bool growable) {
        m_manager = &Manager({Parameter("probe", Type, count, growable)});
        return *m_manager->GetSpawnPool(Type)->GetPrefabPool("probe");
    }
    engine::Transform* Container() const { return m_manager->GetSpawnPool(Type)->GetTransform(); }

    // Checks the free count as the difference of the other two: with 3 copies and 2 spawned, 1
    // must be free.
    static void ExpectCounts(const PrefabPool& pool, int contain, int activity) {
        EXPECT_EQ(pool.ContainNumber(), contain);
        EXPECT_EQ(pool.ActivityNumber(), activity);
        EXPECT_EQ(pool.DeactivityNumber(), contain - activity);
    }

    // Gives the whole log as plain texts, so a comparison covers the number and order of the lines
    // as well as their wording, and an empty list proves that nothing was logged. Callers clear
    // the log just before the step they check.
    static std::vector<std::string> LogTexts() {
        std::vector<std::string> texts;
        for (const engine::LogLine& line : engine::Log::Lines()) {
            texts.push_back(line.Text);
        }
        return texts;
    }

    PoolManager* m_manager = nullptr;
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    // The tolerance absorbs the rounding of a world pose that is stored relative to a parent and
    // worked out again.
    EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-4f) << a.x << "," << a.y << "," << a.z;
}

void ExpectNear(const glm::quat& a, const glm::quat& b) {
    // The sign is dropped because q and -q turn an object the same way.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f);
}

TEST_F(PrefabPoolTest, BuiltCopiesAreFreeNamedAfterThePoolAndWaitUnderItsObject) {
    PrefabPool& pool = Pool(3, false);
    ExpectCounts(pool, 3, 0);
    ASSERT_EQ(pool.ElementArray().size(), 3u);
    // A fixed pool keeps its copies in ElementArray and a growable one in ElementList; the unused
    // container stays empty.
    EXPECT_TRUE(pool.ElementList().empty());
    for (int i = 0; i < 3; ++i) {
        const PrefabElement& element = *pool.ElementArray()[static_cast<std::size_t>(i)];
        // An element's Id is its index in the pool, which is what later tests rely on when they
        // pick copies by position.
        EXPECT_EQ(element.Id, i);
        EXPECT_EQ(element.Name, "probe");
        EXPECT_FALSE(element.State);
        EXPECT_EQ(element.CacheObj->Name(), "probe");
        EXPECT_FALSE(element.CacheObj->ActiveSelf());
        EXPECT_EQ(element.CacheTransform->Parent(), Container());
        EXPECT_NE(element.CacheObj->FindChild("part"), nullptr) << "a copy carries the whole tree";
        EXPECT_NE(dynamic_cast<pooltest::ProbePackage*>(element.Package.get()), nullptr);
    }
    // Building a copy calls none of the package's methods. They come later: Use on a spawn, Reset
    // on a return, Update on a template swap.
    EXPECT_TRUE(PackageCalls().empty());
}

// One way of calling Load, with the exact log lines expected when that call finds no free copy.
struct SpawnForm {
    const char* Name;
    std::function<PrefabElement*(PrefabPool&)> Spawn;
    std::vector<std::string> Lines;
};

class ExhaustedFixedPool : public PrefabPoolTest, public ::testing::WithParamInterface<SpawnForm> {};

TEST_P(ExhaustedFixedPool, SpawnsNothingThenReusesTheLowestFreeIndex) {
    const SpawnForm& form = GetParam();
    PrefabPool& pool = Pool(3, false);
    std::vector<PrefabElement*> spawned;
    for (int i = 0; i < 3; ++i) {
        spawned.push_back(form.Spawn(pool));
        ASSERT_NE(spawned.back(), nullptr);
        EXPECT_EQ(spawned.back()->Id, i);
    }
    // Drops earlier lines, so what is compared below comes from the failed spawn alone.
    engine::Log::Clear();
    EXPECT_EQ(form.Spawn(pool), nullptr);
    EXPECT_EQ(LogTexts(), form.Lines);
    ExpectCounts(pool, 3, 3);

    // Returning the middle copy leaves index 1 as the one free place, so the next spawn must give
    // back that very element.
    pool.Unload(spawned[1]);
    ExpectCounts(pool, 3, 2);
    EXPECT_EQ(form.Spawn(pool), spawned[1]);
    ExpectCounts(pool, 3, 3);
}

// Both forms return null on a full pool but log differently: Load without a pose writes "-1" ahead
// of the shared message. The last argument names the tests from Name, and GoogleTest accepts just
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Forms, ExhaustedFixedPool,
                         ::testing::Values(SpawnForm{"WhereItStands",
                                                     [](PrefabPool& p) { return p.Load(); },
                                                     {"-1", "pool exception neworder cross : probe"}},
                                           SpawnForm{"AtAPose",
                                                     [](PrefabPool& p) {
                                                         return p.Load(glm::vec3(1.0f),
                                                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
                                                     },
                                                     {"pool exception neworder cross : probe"}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PrefabPoolTest, GrowablePoolMakesANewCopyWhenNoneIsFree) {
    PrefabPool& pool = Pool(2, true);
    pool.Load();
    pool.Load();
    // Both copies are out, so this load makes a third. It takes the next index, 2, and
    // ContainNumber rises from 2 to 3.
    PrefabElement* third = pool.Load();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Id, 2);
    EXPECT_TRUE(third->State);
    EXPECT_EQ(third->CacheObj->Name(), "probe");
    ExpectCounts(pool, 3, 3);
    EXPECT_EQ(pool.ElementList().size(), 3u);
    EXPECT_TRUE(pool.ElementArray().empty());

    // A return does not shrink the pool: it still holds 3 copies, of which 2 are out.
    pool.Unload(third);
    ExpectCounts(pool, 3, 2);
    EXPECT_EQ(third->CacheTransform->Parent(), Container());
    EXPECT_EQ(pool.Load(), third) << "a free copy is used before the pool grows again";
    ExpectCounts(pool, 3, 3);
}

TEST_F(PrefabPoolTest, SpawnPlacesTheCopyAndReturnPutsItBackUnderThePool) {
    PrefabPool& pool = Pool(2, false);
    engine::Transform& holder = World().CreateGameObject("holder")->GetTransform();
    // Moves the holder off the origin so that a world pose and a local one cannot be confused.
    holder.SetPosition({10.0f, 0.0f, 0.0f});
    const glm::vec3 position{3.0f, 4.0f, 5.0f};
    const glm::quat rotation = engine::Transform::FromEuler({0.0f, 90.0f, 0.0f});

    PrefabElement* element = pool.Load(position, rotation, &holder);
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->CacheObj->ActiveSelf());
    EXPECT_EQ(element->CacheTransform->Parent(), &holder);
    // Load takes a world pose even under a parent: x stays 3, which is -7 relative to the holder,
    // whereas a local reading would give 13. An effect posted through NotificationUtil::EffectAdd
    // differs, as its pose is local to the parent.
    ExpectNear(element->CacheTransform->Position(), position);
    ExpectNear(element->CacheTransform->Rotation(), rotation);

    pool.Unload(element);
    EXPECT_FALSE(element->State);
    EXPECT_FALSE(element->CacheObj->ActiveSelf());
    EXPECT_EQ(element->CacheTransform->Parent(), Container());
    EXPECT_EQ(PackageCalls(), (std::vector<std::string>{"Use 0", "Reset 0"}));
}

// One return that the pool has to cope with. Prepare brings the element into the wanted state and
// hands it over; Lines holds what the return itself logs.
struct ImpossibleReturn {
    const char* Name;
    // The element to return, from a pool of two with element 0 spawned.
    std::function<PrefabElement*(PrefabPoolTest&, PrefabPool&)> Prepare;
    std::vector<std::string> Lines;
    int Activity; // after the return
};

class ImpossibleReturns : public PrefabPoolTest, public ::testing::WithParamInterface<ImpossibleReturn> {};

TEST_P(ImpossibleReturns, ChangeNoCountAndLogAsTheGameSays) {
    const ImpossibleReturn& c = GetParam();
    PrefabPool& pool = Pool(2, false);
    pool.Load();
    // Runs before the log is cleared, so lines caused by the preparation, such as those of a first
    // return, are not counted.
    PrefabElement* element = c.Prepare(*this, pool);
    engine::Log::Clear();
    pool.Unload(element);
    EXPECT_EQ(LogTexts(), c.Lines);
    ExpectCounts(pool, 2, c.Activity);
    EXPECT_FALSE(element->State);
}

// One copy is out at the start. Returning the free element leaves the count at 1. In ReturnedTwice
// the first return brings it to 0 and the second must not take it to -1. In CopyGone the scene
// object no longer exists, so the return is logged, yet the element still ends up free and the
// count at 0.
INSTANTIATE_TEST_SUITE_P(Cases, ImpossibleReturns,
                         ::testing::Values(ImpossibleReturn{"FreeElement",
                                                            [](PrefabPoolTest&, PrefabPool& p) {
                                                                return p.ElementArray()[1].get();
                                                            },
                                                            {},
                                                            1},
                                           ImpossibleReturn{"ReturnedTwice",
                                                            [](PrefabPoolTest&, PrefabPool& p) {
                                                                PrefabElement* e = p.ElementArray()[0].get();
                                                                p.Unload(e);
                                                                return e;
                                                            },
                                                            {},
                                                            0},
                                           ImpossibleReturn{"CopyGone",
                                                            [](PrefabPoolTest& t, PrefabPool& p) {
                                                                // The element pointer is taken first because it
                                                                // stays valid once its scene object is destroyed,
                                                                // which is what the return has to deal with.
                                                                PrefabElement* e = p.ElementArray()[0].get();
                                                                t.DestroyNow(e->CacheObj.Get());
                                                                return e;
                                                            },
                                                            {"CacheObj  is null  *** probe"},
                                                            0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PrefabPoolTest, DestroyedElementsStillReadAndTheirReturnIsLogged) {
    PrefabPool& pool = Pool(2, true);
    PrefabElement* held = pool.Load();
    pool.DestoryAll();
    Step();
    // An Id of -1 marks an element that has left its pool. The pointer held from before can still
    // be read, so a late holder can find this out.
    EXPECT_EQ(held->Id, -1);
    EXPECT_FALSE(held->State);
    // Every copy carries the pool's name, so finding none by that name shows that the spawned and
    // the free one are both gone.
    EXPECT_EQ(World().Find("probe"), nullptr);
    ExpectCounts(pool, 0, 0);

    engine::Log::Clear();
    pool.Unload(held);
    // Unlike the return of a merely free element, which is silent, the return of a destroyed one
    // leaves a line.
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"pool exception order cross: probe"});
}

// One of the two swap methods as a member pointer, whether spawned copies are still out
// afterwards, and the package calls it must make, in order.
struct TemplateSwap {
    const char* Name;
    void (PrefabPool::*Call)(const PrefabTemplate&);
    bool SpawnedStaySpawned;
    std::vector<std::string> Calls;
};

class TemplateSwaps : public PrefabPoolTest, public ::testing::WithParamInterface<TemplateSwap> {};

// Copies 0 and 1 of three are spawned, 0 under a holder; the pool is swapped to the other probe.
TEST_P(TemplateSwaps, RebuildEveryCopyInPlace) {
    const TemplateSwap& c = GetParam();
    PrefabPool& pool = Pool(3, false);
    engine::Transform& holder = World().CreateGameObject("holder")->GetTransform();
    // Copy 0 hangs under this holder, so keeping its world position of (1, 2, 3) means a local z
    // of -17.
    holder.SetPosition({0.0f, 0.0f, 20.0f});
    const glm::vec3 positions[] = {{1.0f, 2.0f, 3.0f}, {-4.0f, 0.0f, 8.0f}};
    const glm::quat rotation = engine::Transform::FromEuler({0.0f, 45.0f, 0.0f});
    pool.Load(positions[0], rotation, &holder);
    pool.Load(positions[1], rotation);
    // Handles are used because these objects are about to be destroyed: a handle then reads as
    // null, where a raw pointer would dangle.
    std::vector<engine::Handle<engine::GameObject>> old;
    for (const auto& element : pool.ElementArray()) {
        old.emplace_back(element->CacheObj.Get());
    }
    // Removes the "Use" entries of the two loads above, so the list holds the swap's calls alone.
    PackageCalls().clear();

    (pool.*c.Call)(PrefabTemplate::Load(pooltest::OtherProbePrefab));
    // The old copies go at the end of this frame; without it the handles below would still find
    // them.
    Step();

    EXPECT_EQ(PackageCalls(), c.Calls);
    EXPECT_EQ(pool.PrefabObject.Path, pooltest::OtherProbePrefab);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PrefabElement& element = *pool.ElementArray()[i];
        EXPECT_EQ(old[i].Get(), nullptr) << "the old copy is destroyed";
        EXPECT_NE(element.CacheObj->FindChild("otherPart"), nullptr);
        EXPECT_EQ(element.CacheObj->Name(), "probe");
        // The cached transform has to be renewed together with the cached object, or it would
        // still refer to the destroyed copy.
        EXPECT_EQ(element.CacheTransform.Get(), &element.CacheObj->GetTransform());
        const bool spawned = i < 2 && c.SpawnedStaySpawned;
        EXPECT_EQ(element.State, spawned);
        EXPECT_EQ(element.CacheObj->ActiveSelf(), spawned);
        // The world pose survives both kinds of swap, even when UpdatePrefab has put the copy back
        // under the pool. Copy 2 was not given a pose, so there is nothing to compare it with.
        if (i < 2) {
            ExpectNear(element.CacheTransform->Position(), positions[i]);
            ExpectNear(element.CacheTransform->Rotation(), rotation);
        }
    }
    // Copy 0 tells the two swaps apart: it stays with its holder if still spawned and otherwise
    // returns to the pool's object. The free copy 2 waits under the pool in both cases.
    EXPECT_EQ(pool.ElementArray()[0]->CacheTransform->Parent(), c.SpawnedStaySpawned ? &holder : Container());
    EXPECT_EQ(pool.ElementArray()[2]->CacheTransform->Parent(), Container());
    ExpectCounts(pool, 3, c.SpawnedStaySpawned ? 2 : 0);
}

// UpdatePrefab finishes one copy before the next: the package is updated with the new copy and
// then, if the copy was out, reset by the return. Copy 2 was free, so it gets an update and no
// reset. UpdatePrefabWithOutHide returns nothing, so it makes the three updates alone.
INSTANTIATE_TEST_SUITE_P(Swaps, TemplateSwaps,
                         ::testing::Values(TemplateSwap{"UpdatePrefab",
                                                        &PrefabPool::UpdatePrefab,
                                                        false,
                                                        {"Update 0", "Reset 0", "Update 1", "Reset 1",
                                                         "Update 2"}},
                                           TemplateSwap{"UpdatePrefabWithOutHide",
                                                        &PrefabPool::UpdatePrefabWithOutHide,
                                                        true,
                                                        {"Update 0", "Update 1", "Update 2"}}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
