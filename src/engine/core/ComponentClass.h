// What the engine knows of one component class: for each class that code asks for (a find,
// GetComponent<T>), whether this class is one. Each answer is learnt by one cast, the first
// time a component of this class is asked about, and kept, so that finds cast nothing after.
// MakeComponent names each component's class; the world looks up the class of one made elsewhere.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Component;

class ComponentClass {
public:
    // One record per class, whichever way it is first looked up.
    template <class T>
    static const ComponentClass& Of() {
        static const ComponentClass& kept = Of(typeid(T));
        return kept;
    }
    static const ComponentClass& Of(const std::type_info& type);

    // Whether `component`, of this class, is a T (a T or a class derived from it).
    template <class T>
    bool Is(const Component& component) const {
        const std::uint32_t asked = AskedId<T>();
        if (asked >= MaxAsked) {
            return dynamic_cast<const T*>(&component) != nullptr;
        }
        std::atomic<std::uint8_t>& answer = m_isA[asked];
        if (const std::uint8_t known = answer.load(std::memory_order_relaxed); known != Unknown) {
            return known == Yes;
        }
        const bool is = dynamic_cast<const T*>(&component) != nullptr;
        answer.store(is ? Yes : No, std::memory_order_relaxed);
        return is;
    }

    // `component` (of any class) as a T, when it is one; else null.
    template <class T, class C>
    static T* As(C* component) {
        if (!component || !component->Class().template Is<T>(*component)) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<C, T>) {
            return static_cast<T*>(component);
        } else {
            return dynamic_cast<T*>(component);
        }
    }

private:
    // Classes asked for past this many are answered by a cast each time.
    static constexpr std::uint32_t MaxAsked = 512;
    static constexpr std::uint8_t Unknown = 0;
    static constexpr std::uint8_t Yes = 1;
    static constexpr std::uint8_t No = 2;

    ComponentClass() = default;
    friend struct ComponentClassTable;

    // A small number for each class asked for, given on its first ask.
    template <class T>
    static std::uint32_t AskedId() {
        static const std::uint32_t id = NextAskedId();
        return id;
    }
    static std::uint32_t NextAskedId();

    // Written by whichever thread first asks; every writer writes the same answer.
    mutable std::array<std::atomic<std::uint8_t>, MaxAsked> m_isA{};
};

} // namespace engine
