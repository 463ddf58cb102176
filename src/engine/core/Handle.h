// A weak reference to an engine object: a slot and a generation.
// Reads as null once the object is freed; a zeroed handle is null.
// Everything that refers to an object across frames holds one of these.
#pragma once

#include "engine/core/Object.h"

#include <cstddef>

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* object) {
        if (object != nullptr) {
            m_slot = object->Slot();
            m_generation = object->Generation();
        }
    }

    T* Get() const { return static_cast<T*>(Object::Lookup(m_slot, m_generation)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // A handle to a freed object equals null.
    friend bool operator==(const Handle& h, std::nullptr_t) { return !h; }
    friend bool operator==(const Handle& a, const Handle& b) {
        return a.m_slot == b.m_slot && a.m_generation == b.m_generation;
    }

private:
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

} // namespace engine
