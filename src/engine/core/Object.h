// The base of everything the engine hands out by handle: game objects and components.
// Each object takes a slot in the object table; its handle reads as null once the
// object is freed, so code that holds a handle across frames never dangles. Objects are
// made in the object slab, so that those made together lie together.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint32_t Slot() const { return m_slot; }
    std::uint32_t Generation() const { return m_generation; }

    // The object behind a slot and generation, or null once that object is freed.
    static Object* Lookup(std::uint32_t slot, std::uint32_t generation);
    // How many objects exist right now (tests check that scenes free what they made).
    static std::uint32_t LiveCount();

    static void* operator new(std::size_t size);
    static void operator delete(void* object, std::size_t size) noexcept;

protected:
    Object();

private:
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

} // namespace engine
