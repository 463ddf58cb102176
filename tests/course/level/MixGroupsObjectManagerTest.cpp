// Group instances: mirroring, placement by halves and returns by halves, item lists left out
// after the tutorial, empty lists keeping their slot, pools out of copies, and borrowed
// objects that a template swap handed to someone else.
#include "course/level/MixGroupsObjectManager.h"

#include "LevelFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using leveltest::Arrangement;
using leveltest::Configuration;
using leveltest::GroupSet;
using leveltest::json;
using leveltest::Level;
using leveltest::List;

// The centre is away from the origin, so a mirror about the world's zero would give a different
// result from one about the group: an offset of 3 lands at 103 or 97, not at -103.
constexpr glm::vec3 Centre{100.0f, 0.0f, 0.0f};

// A configuration of the one group set.
json OneSet(json set) {
    // The layer, stage and choice lists stay empty because these tests build the group manager
    // straight from a set, without a layer or a chooser.
    return Configuration(json::array({std::move(set)}), json::array(), json::array(), json::array(),
                         json::array());
}

class MixGroupsObjectManagerTest : public leveltest::LevelTest {
protected:
    MixGroupsObjectManagerTest() {
        // The pools of one copy serve the shortage and borrowing tests, where a second request
        // must fail or get the very same object. The last argument of "self" marks copies that
        // return themselves.
        Pools({Pool("rock", ObjectType::Obstacle, 8), Pool("stone", ObjectType::Obstacle, 8),
               Pool("coin", ObjectType::Item, 8), Pool("last", ObjectType::Landforms, 1),
               Pool("only", ObjectType::Decorate, 1), Pool("single", ObjectType::Decorate, 1),
               Pool("self", ObjectType::Decorate, 2, true)});
    }

    // The world positions of the objects a slot holds, sorted.
    static std::vector<glm::vec3> Positions(const GroupObjectManager& slot) {
        // These are the positions of the live objects, not ones computed from the configuration,
        // so mirroring and centre are both included. Entries without an object are skipped.
        std::vector<glm::vec3> positions;
        for (const GroupObjectManager::BorrowedElement& entry : slot.Elements()) {
            if (entry.Element != nullptr) {
                positions.push_back(entry.Element->CacheTransform->Position());
            }
        }
        // Sorting makes two placements comparable even if their entries were filled in another
        // order. The vector type has no ordering of its own, so x, y and z are compared in turn.
        std::sort(positions.begin(), positions.end(), [](const glm::vec3& a, const glm::vec3& b) {
            return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
        });
        return positions;
    }
    // An entry stays in the list when its object is gone, so the size of the list says nothing
    // about what is held; the non-null entries do.
    static int Held(const GroupObjectManager& slot) {
        return static_cast<int>(std::count_if(slot.Elements().begin(), slot.Elements().end(),
                                              [](const auto& entry) { return entry.Element != nullptr; }));
    }
    // Re-places the group until its x sign is `sign`.
    static void PlaceWithXSign(MixGroupsObjectManager& group, MixGroupsParameters& set, int sign) {
        // Each update draws the signs anew, so repeating it reaches the wanted one soon. The limit
        // of 100 turns a sign that never comes into a failure instead of an endless loop.
        for (int tries = 0; tries < 100 && group.FlipSigns().x != sign; ++tries) {
            group.Update(set, Centre);
        }
        ASSERT_EQ(group.FlipSigns().x, sign);
    }
};

TEST_F(MixGroupsObjectManagerTest, AnXFlippableSetIsMirroredAboutHalfTheTimeAboutItsCentre) {
    // The flags {1, 0, 0} allow mirroring on x only, which is why the y and z signs must stay 1 in
    // every round.
    Level level(OneSet(
        GroupSet("m", {List("Obstacle", {Arrangement("Obstacle", {{"rock", {3, 0, -2}}})})}, {1, 0, 0})));
    MixGroupsParameters& set = level.Config.MixGroupsParametesList[0];
    MixGroupsObjectManager group(set, Centre);
    int mirrored = 0;
    for (int i = 0; i < 200; ++i) {
        group.Update(set, Centre);
        group.ShowAll();
        const glm::ivec3 signs = group.FlipSigns();
        EXPECT_EQ(signs.y, 1);
        EXPECT_EQ(signs.z, 1);
        mirrored += signs.x == -1 ? 1 : 0;
        // The offset (3, 0, -2) lands at x 103 plain and 97 mirrored, with z at -2 both times.
        const glm::vec3 expected = Centre + glm::vec3(signs.x == -1 ? -3.0f : 3.0f, 0.0f, -2.0f);
        ASSERT_EQ(Positions(*group.Slot(0)), std::vector<glm::vec3>{expected});
    }
    // For 200 fair draws the mean is 100 and the standard deviation about 7, so the limits lie
    // more than four deviations out and a chance failure is very rare.
    EXPECT_GT(mirrored, 70);
    EXPECT_LT(mirrored, 130);
    // After 200 placements one rock is out: each update gives back the previous copy, or the pool
    // of 8 would have run dry.
    EXPECT_EQ(Spawned(ObjectType::Obstacle, "rock"), 1);
}

// The parameter is the x sign, so the same checks run for a plain and a mirrored group.
class HalvesTest : public MixGroupsObjectManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(HalvesTest, TwoHalvesPlaceWhatTheWholeDoesAndTwoHalfReturnsGiveEveryObjectBackOnce) {
    const int xSign = GetParam();
    // The offsets are uneven on purpose: one left of the centre, one exactly on it and three to
    // the right, so a mix-up of the halves shows in the counts.
    const json arrangement = Arrangement("Obstacle", {{"rock", {-4, 0, 1}},
                                                      {"stone", {0, 0, 2}},
                                                      {"rock", {3, 1, -2}},
                                                      {"stone", {6, 0, 0}},
                                                      {"rock", {1, 0, 0}}});
    Level level(OneSet(GroupSet("m", {List("Obstacle", {arrangement})}, {1, 0, 0})));
    MixGroupsParameters& set = level.Config.MixGroupsParametesList[0];
    MixGroupsObjectManager group(set, Centre);
    PlaceWithXSign(group, set, xSign);

    // The whole placement is the yardstick for the two halves. It has to be returned first, so
    // that the halves start from empty entries.
    group.ShowAll();
    const std::vector<glm::vec3> whole = Positions(*group.Slot(0));
    ASSERT_EQ(whole.size(), 5u);
    group.HideAll();
    EXPECT_EQ(Spawned(ObjectType::Obstacle, "rock") + Spawned(ObjectType::Obstacle, "stone"), 0);

    group.ShowHalf(true);
    for (const glm::vec3& position : Positions(*group.Slot(0))) {
        EXPECT_LE(position.x, Centre.x);
    }
    // The first half takes objects whose mirrored x offset is at most 0. Plain, these are -4 and
    // 0, so 2. Mirrored, the offsets become 4, 0, -3, -6 and -1, so 4.
    EXPECT_EQ(Held(*group.Slot(0)), xSign == 1 ? 2 : 4);
    group.ShowHalf(false);
    // The second call adds what the first left out, and together they must give the same five
    // positions with none missing or doubled.
    EXPECT_EQ(Positions(*group.Slot(0)), whole);

    // The halves returned go by the configured offsets: x <= 0 first.
    group.HideHalf(true);
    // The offsets -4 and 0 go back whatever the sign, leaving 3, 6 and 1. For a mirrored group
    // this is a different split from the one used for placing, 2 objects against 4, yet the two
    // returns together still empty the slot.
    EXPECT_EQ(Spawned(ObjectType::Obstacle, "rock") + Spawned(ObjectType::Obstacle, "stone"), 3);
    group.HideHalf(false);
    EXPECT_EQ(Spawned(ObjectType::Obstacle, "rock") + Spawned(ObjectType::Obstacle, "stone"), 0);
    EXPECT_EQ(Held(*group.Slot(0)), 0);
}

INSTANTIATE_TEST_SUITE_P(XSign, HalvesTest, ::testing::Values(1, -1), [](const auto& info) {
    return std::string(info.param == 1 ? "Plain" : "Mirrored");
});

struct ItemListCase {
    const char* Name;
    bool TutorialFinished;
    bool EasterEgg;
    bool LeftOutSometimes;
    // GoogleTest finds this function by argument lookup and prints the case's name in its messages
    // instead of raw bytes.
    friend void PrintTo(const ItemListCase& c, std::ostream* os) { *os << c.Name; }
};

class ItemListTest : public MixGroupsObjectManagerTest, public ::testing::WithParamInterface<ItemListCase> {};

TEST_P(ItemListTest, ItemListsAreLeftOutHalfTheTimeOnlyAfterTheTutorialAndNeverInAnEasterEgg) {
    const ItemListCase& c = GetParam();
    SetTutorialFinished(c.TutorialFinished);
    // The obstacle list is slot 0 and the item list slot 1. The obstacle is the control: it has to
    // be there in every round, whatever happens to the coins.
    Level level(
        OneSet(GroupSet("m",
                        {List("Obstacle", {Arrangement("Obstacle", {{"rock", {0, 0, 0}}})}),
                         List("Item", {Arrangement("Item", {{"coin", {0, 0, 0}}, {"coin", {2, 0, 0}}})})},
                        {0, 0, 0}, c.EasterEgg)));
    MixGroupsParameters& set = level.Config.MixGroupsParametesList[0];
    MixGroupsObjectManager group(set, Centre);
    int leftOut = 0;
    for (int i = 0; i < 200; ++i) {
        group.Update(set, Centre + glm::vec3(static_cast<float>(i), 0.0f, 0.0f));
        group.ShowAll();
        ASSERT_NE(group.Slot(0), nullptr);
        EXPECT_EQ(Spawned(ObjectType::Obstacle, "rock"), 1);
        // A list that is left out has a null slot at its own index, so the other slots do not
        // shift.
        const bool out = group.Slot(1) == nullptr;
        leftOut += out ? 1 : 0;
        // Two coins or none: the list is dropped as a whole, and coins from the round before must
        // have gone back.
        EXPECT_EQ(Spawned(ObjectType::Item, "coin"), out ? 0 : 2);
    }
    if (c.LeftOutSometimes) {
        // The limits are those of the mirror test, for the same 200 even draws.
        EXPECT_GT(leftOut, 70);
        EXPECT_LT(leftOut, 130);
    } else {
        EXPECT_EQ(leftOut, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Tutorial, ItemListTest,
                         ::testing::Values(ItemListCase{"InTutorial", false, false, false},
                                           ItemListCase{"AfterTutorial", true, false, true},
                                           ItemListCase{"EasterEgg", true, true, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MixGroupsObjectManagerTest, AListWithoutAlternativesKeepsASlotThatPlacesNothing) {
    // The second list has no arrangement to choose from. Unlike an item list left out after the
    // tutorial, it still gets a slot, with its type kept and no objects in it, so code that walks
    // the slots finds one here.
    Level level(OneSet(GroupSet("m", {List("Obstacle", {Arrangement("Obstacle", {{"rock", {0, 0, 0}}})}),
                                      List("Decorate", json::array())})));
    MixGroupsObjectManager group(level.Config.MixGroupsParametesList[0], Centre);
    ASSERT_EQ(group.SlotCount(), 2);
    ASSERT_NE(group.Slot(1), nullptr);
    EXPECT_EQ(group.Slot(1)->Parameters().ObjectsType, ObjectType::Decorate);
    EXPECT_TRUE(group.Slot(1)->Parameters().ContainObjects.empty());
    group.ShowAll();
    EXPECT_EQ(Held(*group.Slot(0)), 1);
    EXPECT_EQ(Held(*group.Slot(1)), 0);
}

// Held gives, entry by entry, whether an object is expected, and Logged is a part of the message
// that the shortage must write.
struct ShortPoolCase {
    const char* Name;
    json Arrangement;
    bool Halves;
    std::vector<bool> Held;
    const char* Logged;
    friend void PrintTo(const ShortPoolCase& c, std::ostream* os) { *os << c.Name; }
};

class ShortPoolTest : public MixGroupsObjectManagerTest,
                      public ::testing::WithParamInterface<ShortPoolCase> {};

TEST_P(ShortPoolTest, AnObjectThePoolCannotGiveLeavesItsEntryEmptyAndTheRestIsPlaced) {
    const ShortPoolCase& c = GetParam();
    // The list takes its type from the arrangement, so the two cannot disagree and each case names
    // the type once.
    const std::string type = c.Arrangement["ObjectsType"];
    Level level(OneSet(GroupSet("m", {List(type, {c.Arrangement})})));
    MixGroupsObjectManager group(level.Config.MixGroupsParametesList[0], Centre);
    if (c.Halves) {
        group.ShowHalf(true);
        group.ShowHalf(false);
    } else {
        group.ShowAll();
    }
    const auto& elements = group.Slot(0)->Elements();
    // The loop runs over the expected entries and not the slot's, because the over-capacity case
    // configures two objects but expects a single entry to check.
    for (std::size_t i = 0; i < c.Held.size(); ++i) {
        EXPECT_EQ(elements[i].Element != nullptr, c.Held[i]) << "entry " << i;
    }
    EXPECT_TRUE(engine::Log::Contains(c.Logged));
    group.HideAll();
}

// Each pool used here has one copy. Whole fills in order, so entry 0 gets it. In Halves the first
// call places x at most 0, so entry 1, at -1, takes the copy before entry 0, at 1, is tried.
// OverCapacity asks for two objects of a one-copy pool and gets one placed.
INSTANTIATE_TEST_SUITE_P(
    Shortages, ShortPoolTest,
    ::testing::Values(ShortPoolCase{"Whole",
                                    Arrangement("Decorate", {{"only", {0, 0, 0}},
                                                             {"only", {1, 0, 0}},
                                                             {"only", {2, 0, 0}}}),
                                    false,
                                    {true, false, false},
                                    "no free \"only\" to place"},
                      ShortPoolCase{"Halves",
                                    Arrangement("Decorate", {{"only", {1, 0, 0}}, {"only", {-1, 0, 0}}}),
                                    true,
                                    {false, true},
                                    "no free \"only\" to place"},
                      ShortPoolCase{"OverCapacity",
                                    Arrangement("Landforms", {{"last", {0, 0, 0}}, {"last", {30, 0, 0}}}),
                                    false,
                                    {true},
                                    "only 1 are placed"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MixGroupsObjectManagerTest, AnObjectReturnedAndSpawnedElsewhereIsNotReturnedByTheGroup) {
    Level level(
        OneSet(GroupSet("m", {List("Decorate", {Arrangement("Decorate", {{"single", {0, 0, 0}}})})})));
    MixGroupsObjectManager group(level.Config.MixGroupsParametesList[0], Centre);
    group.ShowAll();
    PrefabElement* borrowed = group.Slot(0)->Elements()[0].Element;
    ASSERT_NE(borrowed, nullptr);

    // A template swap returns the copy; the pool then hands it to another holder.
    SpawnPool& pool = *PoolManager::Instance()->GetSpawnPool(ObjectType::Decorate);
    pool.Unload(borrowed);
    // The load is part of the test and not just a check: with a single copy in the pool it has to
    // return the same object, which now belongs to the new holder while the group's entry still
    // points to it.
    ASSERT_EQ(pool.Load("single"), borrowed);

    group.HideAll();
    // The group must leave the object spawned for its new holder, but it still clears its own
    // entry, so a later return cannot touch the object either.
    EXPECT_TRUE(borrowed->State);
    EXPECT_EQ(Spawned(ObjectType::Decorate, "single"), 1);
    EXPECT_EQ(group.Slot(0)->Elements()[0].Element, nullptr);
}

TEST_F(MixGroupsObjectManagerTest, ReturnsLeaveCopiesOfSelfReturningPoolsToTheirOwnBehaviour) {
    Level level(OneSet(GroupSet(
        "m", {List("Decorate", {Arrangement("Decorate", {{"self", {-1, 0, 0}}, {"self", {1, 0, 0}}})})})));
    MixGroupsObjectManager group(level.Config.MixGroupsParametesList[0], Centre);
    group.ShowAll();
    // The two objects lie at -1 and 1, so each half return handles one of them.
    group.HideHalf(true);
    group.HideHalf(false);
    // Both copies stay spawned while the slot lets go of them: the group ends its hold, and the
    // return to the pool is left to the copies.
    EXPECT_EQ(Spawned(ObjectType::Decorate, "self"), 2);
    EXPECT_EQ(Held(*group.Slot(0)), 0);
}

} // namespace
