// A weak reference to an engine object, held by everything that refers to one across frames.
// Reads as null once the object is freed; a zeroed handle is null. Dereferencing one that
// reads null is a programming error that throws, naming the type.
#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <typeinfo>

namespace engine {

// Throws the std::logic_error of a dereferenced handle to `type` whose object was
// destroyed (`everSet`) or never set.
[[noreturn]] void ThrowDeadHandle(const std::type_info& type, bool everSet);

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

    // Null when the object is gone; never throws.
    T* Get() const { return static_cast<T*>(Object::Lookup(m_slot, m_generation)); }
    // The object; throws std::logic_error when it is gone.
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return Get() != nullptr; }

    // A handle to a freed object equals null.
    friend bool operator==(const Handle& h, std::nullptr_t) { return !h; }
    friend bool operator==(const Handle& a, const Handle& b) {
        return a.m_slot == b.m_slot && a.m_generation == b.m_generation;
    }

private:
    T* Live() const {
        T* object = Get();
        if (object == nullptr) [[unlikely]] {
            ThrowDeadHandle(typeid(T), m_slot != 0);
        }
        return object;
    }

    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

} // namespace engine
