// The object slab: cell sizes and alignment, freed cells going to the next object of their
// size, and objects of a destroyed scene leaving their cells to the next scene's objects
// while handles to them stay null.
#include "engine/core/ObjectSlab.h"

#include "engine/EngineFixture.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace enginetest {
namespace {

// The address is turned into an integer because the remainder cannot be taken of a pointer.
bool Aligned16(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p) % 16 == 0;
}

TEST(ObjectSlab, CellsAreAlignedWholeAndReusedBySizeClass) {
    struct Case {
        std::size_t Size;
        // A size that shares the class (gets the freed cell) and one that does not.
        std::size_t SameClass;
        std::size_t OtherClass;
    };
    // Classes are 16 bytes apart and sizes round up: 71 becomes 80 and shares its class, while 96
    // is the next class. Likewise 225 becomes 240, but 241 passes it and needs 256.
    const Case cases[] = {
        {1, 16, 17},
        {80, 71, 96},
        {240, 225, 241},
        {engine::ObjectSlab::LargestCell, engine::ObjectSlab::LargestCell - 15, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Size);
        void* first = engine::ObjectSlab::Allocate(c.Size);
        void* second = engine::ObjectSlab::Allocate(c.Size);
        ASSERT_TRUE(Aligned16(first));
        ASSERT_TRUE(Aligned16(second));
        // The whole cell is the caller's: writing all of it touches no neighbour.
        std::memset(first, 0xab, c.Size);
        // The second cell is filled after the first, so an overlap would overwrite the first
        // cell's last byte, which is checked next.
        std::memset(second, 0xcd, c.Size);
        EXPECT_EQ(static_cast<unsigned char*>(first)[c.Size - 1], 0xab);

        engine::ObjectSlab::Free(first, c.Size);
        // The other class is asked first, while the freed cell is still available. If the classes
        // shared their free cells, this request could take it.
        void* other = engine::ObjectSlab::Allocate(c.OtherClass);
        EXPECT_NE(other, first) << "a freed cell stays with its own size class";
        void* again = engine::ObjectSlab::Allocate(c.SameClass);
        EXPECT_EQ(again, first) << "the freed cell goes to the next object of its class";
        // The size given here may differ from the one first used for this cell, such as 71 instead
        // of 80. That works because both round to the same class.
        engine::ObjectSlab::Free(again, c.SameClass);
        engine::ObjectSlab::Free(other, c.OtherClass);
        engine::ObjectSlab::Free(second, c.Size);
    }
}

TEST(ObjectSlab, ObjectsLargerThanTheLargestCellComeFromTheHeap) {
    // One byte over the limit is the smallest size that has no cell, so it tests the exact
    // boundary.
    const std::size_t size = engine::ObjectSlab::LargestCell + 1;
    void* big = engine::ObjectSlab::Allocate(size);
    ASSERT_NE(big, nullptr);
    std::memset(big, 0, size);
    engine::ObjectSlab::Free(big, size);
}

using ObjectSlabWorld = EngineTest;

TEST_F(ObjectSlabWorld, ADestroyedSceneLeavesItsCellsToTheNextAndItsHandlesNull) {
    constexpr int Count = 50;
    std::set<const void*> firstCells;
    std::vector<engine::Handle<engine::GameObject>> objects;
    std::vector<engine::Handle<engine::Behaviour>> recorders;
    for (int i = 0; i < Count; ++i) {
        engine::GameObject* object = World().CreateGameObject("First");
        auto* recorder = object->AddComponent<Recorder>();
        // Three addresses are kept for each object, 150 in total. They are only compared later,
        // not followed, since the objects will be gone by then.
        firstCells.insert({object, &object->GetTransform(), recorder});
        objects.emplace_back(object);
        recorders.emplace_back(recorder);
    }
    Step();
    const std::uint32_t live = engine::Object::LiveCount();

    World().ReplaceActiveScene("Second");
    // The count is read without a Step in between, so replacing the scene must destroy its 50
    // objects, 50 transforms and 50 recorders at once.
    EXPECT_EQ(engine::Object::LiveCount(), live - 3 * Count);
    std::set<const void*> secondCells;
    std::vector<Recorder*> second;
    for (int i = 0; i < Count; ++i) {
        engine::GameObject* object = World().CreateGameObject("Second");
        auto* recorder = object->AddComponent<Recorder>();
        secondCells.insert({object, &object->GetTransform(), recorder});
        second.push_back(recorder);
    }
    // Sets ignore order, so a new object may take any of the old cells as long as the same 150 are
    // used.
    EXPECT_EQ(secondCells, firstCells) << "the new objects take the cells the old ones left";
    for (int i = 0; i < Count; ++i) {
        // The handle's old address is occupied again, so comparing addresses would not be enough
        // to tell that the target is gone.
        EXPECT_FALSE(objects[static_cast<std::size_t>(i)]) << "an old handle does not see the new tenant";
        EXPECT_FALSE(recorders[static_cast<std::size_t>(i)]);
    }
    // Drops the lines from waking and from the first scene, leaving one frame to count.
    TakeJournal();
    Step();
    std::size_t updates = 0;
    for (const std::string& line : TakeJournal()) {
        updates += line == "Second.Update" ? 1 : 0;
    }
    EXPECT_EQ(updates, static_cast<std::size_t>(Count)) << "objects in reused cells run like any other";
}

} // namespace
} // namespace enginetest
