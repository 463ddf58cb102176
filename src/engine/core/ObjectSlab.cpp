#include "engine/core/ObjectSlab.h"

#include <array>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TAGALONG_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define TAGALONG_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define TAGALONG_POISON(address, size) ((void)(address), (void)(size))
#define TAGALONG_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace engine::ObjectSlab {
namespace {

constexpr std::size_t BlockSize = 64 * 1024;
// Cells are whole multiples of this; objects of one class lie back to back, no padding
// between, so a pass over many of them reads as few lines as it can.
constexpr std::size_t Granule = 16;
constexpr std::size_t ClassCount = LargestCell / Granule;

constexpr std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size + Granule - 1) / Granule - 1;
}

constexpr std::size_t CellSize(std::size_t sizeClass) {
    return Granule * (sizeClass + 1);
}

static_assert(ClassOf(LargestCell) == ClassCount - 1 && CellSize(ClassOf(LargestCell)) == LargestCell);
static_assert(CellSize(ClassOf(81)) == 96);

struct FreeCell {
    FreeCell* Next;
};

struct SizeClass {
    FreeCell* Free = nullptr;
    std::byte* Next = nullptr;
    std::byte* End = nullptr;
};

// Blocks stay for the process's life: every engine shares them, and a cell an engine
// frees goes to the next object of its size, whichever engine makes it.
struct Slab {
    std::array<SizeClass, ClassCount> Classes;
    std::vector<std::byte*> Blocks;
};

Slab& TheSlab() {
    static Slab* const slab = new Slab;
    return *slab;
}

void NewBlock(Slab& slab, SizeClass& sizeClass) {
    auto* block = static_cast<std::byte*>(::operator new (BlockSize, std::align_val_t{Granule}));
    slab.Blocks.push_back(block);
    TAGALONG_POISON(block, BlockSize);
    sizeClass.Next = block;
    sizeClass.End = block + BlockSize;
}

} // namespace

void* Allocate(std::size_t size) {
    if (size > LargestCell) {
        return ::operator new(size);
    }
    Slab& slab = TheSlab();
    const std::size_t index = ClassOf(size);
    SizeClass& sizeClass = slab.Classes[index];
    const std::size_t cellSize = CellSize(index);
    if (FreeCell* cell = sizeClass.Free) {
        TAGALONG_UNPOISON(cell, cellSize);
        sizeClass.Free = cell->Next;
        return cell;
    }
    if (static_cast<std::size_t>(sizeClass.End - sizeClass.Next) < cellSize) {
        NewBlock(slab, sizeClass);
    }
    std::byte* cell = sizeClass.Next;
    sizeClass.Next += cellSize;
    TAGALONG_UNPOISON(cell, cellSize);
    return cell;
}

void Free(void* cell, std::size_t size) noexcept {
    if (cell == nullptr) {
        return;
    }
    if (size > LargestCell) {
        ::operator delete(cell);
        return;
    }
    const std::size_t index = ClassOf(size);
    SizeClass& sizeClass = TheSlab().Classes[index];
    auto* freed = ::new (cell) FreeCell{sizeClass.Free};
    sizeClass.Free = freed;
    TAGALONG_POISON(cell, CellSize(index));
}

} // namespace engine::ObjectSlab
