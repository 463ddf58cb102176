// The counting global allocator of the test binary.
#include "support/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Replaces the global new and delete with versions built on malloc and free that can count. The
// new operators go through Counted, which adds to g_allocations only while AllocationsDuring has
// g_counting switched on. The counter is shared by the whole process, so allocations of other
// threads during the work are counted too.
std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};
} // namespace

namespace {
void* Counted(std::size_t size) noexcept {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    // malloc(0) may return null, which would look like a lack of memory, so one byte is asked for
    // instead.
    return std::malloc(size == 0 ? 1 : size);
}
void* CountedOrThrow(std::size_t size) {
    if (void* p = Counted(size)) {
        return p;
    }
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return CountedOrThrow(size);
}
void* operator new[](std::size_t size) {
    return CountedOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

long AllocationsDuring(const std::function<void()>& work) {
    // The count starts again from zero here, so a call nested inside work would wipe the outer
    // count.
    g_allocations = 0;
    g_counting = true;
    work();
    g_counting = false;
    return g_allocations.load();
}
